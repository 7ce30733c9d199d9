// Which of a catalog's plural forms a count takes.
//
// The plural forms of the catalogs are in the order of Qt's rules, which for
// the page's languages is that of Unicode's categories: Arabic's six are
// zero, one, two, few, many, other; Russian's, Ukrainian's and Polish's three
// one, few, many; the others' two one, other. A category a language's catalog
// has no form for ("many" for a million in French and Spanish, "other" for
// fractions in Russian) takes the last form, as Qt's rules do; a language of
// one form always takes it.
const categoryOrders = {
    2: ["one", "other"],
    3: ["one", "few", "many"],
    6: ["zero", "one", "two", "few", "many", "other"],
};

// "pt_BR" as a BCP 47 tag, "pt-BR".
export function bcp47(language) {
    return language.replace("_", "-");
}

// The form of forms (the catalog's, in its order) that count takes in language.
export function pluralForm(language, forms, count) {
    if (forms.length === 1) return forms[0];
    let category;
    try {
        category = new Intl.PluralRules(bcp47(language)).select(count);
    } catch {
        category = count === 1 ? "one" : "other";
    }
    const place = (categoryOrders[forms.length] ?? []).indexOf(category);
    return forms[place >= 0 ? place : forms.length - 1];
}
