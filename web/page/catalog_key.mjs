// A text's short name in the page's catalogs: FNV-1a over the UTF-16 units of
// its context and source, in base 36. The build names the texts with it
// (build/catalogs.mjs, which makes sure no two collide) and the page looks
// them up with it.
export function keyOf(context, source) {
    const text = `${context}\u0004${source}`;
    let hash = 0x811c9dc5;
    for (let i = 0; i < text.length; ++i) {
        hash ^= text.charCodeAt(i);
        hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return hash.toString(36);
}
