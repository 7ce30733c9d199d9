// The player chooser's arithmetic, apart from the document: which rows of a
// list of any length are drawn for a scroll position, where to scroll to
// bring a row into view, and which row stays active as the list changes.
//
// Every row is one line high (long names are cut short), so that a row's
// place gives its position. Browsers cap an element's height (Firefox at
// about 17.9 million pixels): a longer list scrolls over a scaled height,
// each pixel of scrolling standing for `scale` pixels of rows.

// The scrolling height of a list of this many rows at most.
export const tallest = 8000000;

// { height, full, scrolled, scale, view }: a row's height, the rows' whole
// height, the height the list scrolls over, and how many rows' pixels each
// pixel of it stands for, in a view this high.
export function geometry(rows, rowHeight, viewHeight) {
    const full = rows * rowHeight;
    const scrolled = Math.min(full, tallest);
    const scale = scrolled > viewHeight && full > viewHeight ? (full - viewHeight) / (scrolled - viewHeight) : 1;
    return { height: rowHeight, full, scrolled, scale, view: viewHeight };
}

// The rows to draw at this scroll position: those in view and a row more at
// either end, from place first, `count` of them, after `above` pixels of room
// (and `below` after them, to the list's whole scrolling height).
export function rowsInView(rows, at, scrollTop) {
    const top = Math.max(0, Math.min(scrollTop, at.scrolled - at.view));
    const position = (top * at.scale) / at.height;
    const first = Math.max(0, Math.floor(position) - 1);
    const count = Math.min(rows - first, Math.ceil(at.view / at.height) + 3);
    const above = Math.max(0, top - (position - first) * at.height);
    return { first, count, above, below: Math.max(0, at.scrolled - above - count * at.height) };
}

// The scroll position that shows the row at place, from scrollTop: the same
// where it is in view, else the least scrolling that brings it in.
export function revealing(place, at, scrollTop) {
    const rowTop = (place * at.height) / at.scale;
    const rowBottom = ((place + 1) * at.height - at.view) / at.scale;
    if (rowTop < scrollTop) return rowTop;
    if (rowBottom > scrollTop) return Math.ceil(rowBottom);
    return scrollTop;
}

// The active place after a move to place in a list of `rows` rows: within
// the list, or -1 in an empty one.
export function activePlace(place, rows) {
    return rows === 0 ? -1 : Math.max(0, Math.min(place, rows - 1));
}

// Where the player that was active (an index, or -1) is in the new list of
// indices: -1 where it is not there.
export function placeOfPlayer(player, indices) {
    return player >= 0 ? indices.indexOf(player) : -1;
}

// How far Page Up and Page Down move: the rows that fit in the view.
export function pageSize(viewHeight, rowHeight) {
    return Math.max(1, Math.floor(viewHeight / rowHeight));
}

// Every player of a collection of this many, in its order (most games first).
export function everyone(count) {
    const all = new Uint32Array(count);
    for (let i = 0; i < count; ++i) all[i] = i;
    return all;
}
