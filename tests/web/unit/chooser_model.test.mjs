// The chooser's list without a browser: the rows drawn for a scroll position
// in a short list and in one of a million players (scrolling over a capped
// height), where a row is scrolled to, and which row stays active.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { activePlace, everyone, geometry, pageSize, placeOfPlayer, revealing, rowsInView, tallest } from
    "../../../web/page/chooser_model.mjs";

const rowHeight = 20;
const view = 200; // ten rows

describe("the rows drawn", () => {
    test("a list shorter than its view: every row, no room around them", () => {
        const at = geometry(4, rowHeight, view);
        assert.deepEqual(at, { height: 20, full: 80, scrolled: 80, scale: 1, view });
        assert.deepEqual(rowsInView(4, at, 0), { first: 0, count: 4, above: 0, below: 0 });
    });

    test("a long list: the rows in view and one more at either end, the room above and below", () => {
        const at = geometry(1000, rowHeight, view);
        assert.equal(at.scale, 1);
        assert.deepEqual(rowsInView(1000, at, 0), { first: 0, count: 13, above: 0, below: 20000 - 260 });
        assert.deepEqual(rowsInView(1000, at, 1010), { first: 49, count: 13, above: 980, below: 20000 - 980 - 260 });
        // Scrolled past the end (as the list shrinks): the last rows.
        const last = rowsInView(1000, at, 1e9);
        assert.deepEqual([last.first, last.first + last.count], [989, 1000]);
    });

    test("a million players scroll over a capped height, the last row still reached", () => {
        const rows = 1000000;
        const at = geometry(rows, rowHeight, view);
        assert.equal(at.scrolled, tallest);
        assert.ok(at.scale > 2.4 && at.scale < 2.6, `${at.scale}`);
        const bottom = rowsInView(rows, at, tallest - view);
        assert.equal(bottom.first + bottom.count, rows);
        assert.ok(bottom.above + bottom.count * rowHeight <= tallest + rowHeight);
        const middle = rowsInView(rows, at, (tallest - view) / 2);
        assert.ok(Math.abs(middle.first + 1 - (rows - view / rowHeight) / 2) < 1, `${middle.first}`);
    });
});

describe("moving through the list", () => {
    test("a row is scrolled into view by the least scrolling", () => {
        const at = geometry(1000, rowHeight, view);
        assert.equal(revealing(5, at, 0), 0); // in view
        assert.equal(revealing(10, at, 0), 20); // just below: to its bottom
        assert.equal(revealing(3, at, 100), 60); // above: to its top
        const huge = geometry(1000000, rowHeight, view);
        assert.equal(revealing(999999, huge, 0), tallest - view);
    });

    test("the active row stays within the list, and with its player where the list changes", () => {
        const cases = [[5, 10, 5], [-3, 10, 0], [12, 10, 9], [0, 0, -1]];
        for (const [place, rows, active] of cases) assert.equal(activePlace(place, rows), active);
        assert.equal(placeOfPlayer(7, Uint32Array.from([3, 7, 9])), 1);
        assert.equal(placeOfPlayer(8, Uint32Array.from([3, 7, 9])), -1);
        assert.equal(placeOfPlayer(-1, Uint32Array.from([3, 7, 9])), -1);
        assert.deepEqual([...everyone(3)], [0, 1, 2]);
        assert.deepEqual([pageSize(view, rowHeight), pageSize(10, rowHeight)], [10, 1]);
    });
});
