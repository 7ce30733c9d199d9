// A field holds one line: text pasted or dropped into it keeps its first line
// (up to the first CR or LF), where the browser's own handling would join the
// lines instead. null: the text is one line, and the browser's handling stands.
export function firstLine(text) {
    const lineBreak = text.search(/[\r\n]/);
    return lineBreak < 0 ? null : text.slice(0, lineBreak);
}
