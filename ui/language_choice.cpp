#include "language_choice.h"

#include <QLocale>

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

struct Tag {
    QString language; // lower case: "pt", "zh"
    QString script;   // as written, if written: "Hant"
    QString region;   // upper case, if written: "PT", "419"
};

bool allLetters(QStringView part) {
    for (QChar c : part)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    return true;
}

bool allDigits(QStringView part) {
    for (QChar c : part)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A tag's language, script and region; variants and extensions are left out,
// and so are a Linux name's encoding and modifier ("de_DE.UTF-8@euro").
Tag parsed(QString tag) {
    for (const QChar ending : {u'.', u'@'}) {
        const qsizetype end = tag.indexOf(ending);
        if (end >= 0)
            tag.truncate(end);
    }
    const QStringList parts = tag.replace(u'_', u'-').split(u'-');
    Tag parsedTag;
    parsedTag.language = parts.value(0).toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 4 && allLetters(part) && parsedTag.script.isEmpty() &&
            parsedTag.region.isEmpty())
            parsedTag.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if (((part.size() == 2 && allLetters(part)) ||
                  (part.size() == 3 && allDigits(part))) &&
                 parsedTag.region.isEmpty())
            parsedTag.region = part.toUpper();
    }
    return parsedTag;
}

// The locale a tag stands for once its likely subtags are added ("zh" is
// zh_Hans_CN, "zh_TW" zh_Hant_TW), as Qt's data (CLDR's) tell them; the C
// locale for a language Qt lacks.
QLocale likelyLocale(const Tag& tag) {
    QString name = tag.language;
    if (!tag.script.isEmpty())
        name += u'_' + tag.script;
    if (!tag.region.isEmpty())
        name += u'_' + tag.region;
    return QLocale(name);
}

// The script a tag is written in: the one it names, else the one its
// language is written in in its region, else its language's usual one.
QLocale::Script scriptOf(const Tag& tag) {
    if (!tag.script.isEmpty())
        return QLocale::codeToScript(tag.script);
    return likelyLocale(tag).script();
}

bool sameLocale(const QLocale& a, const QLocale& b) {
    return a.language() != QLocale::C && a.language() == b.language() && a.script() == b.script() &&
           a.territory() == b.territory();
}

struct Catalog {
    QString name;
    Tag tag;
};

} // namespace

QString chosenLanguage(const QStringList& uiLanguages, const QStringList& spoken) {
    std::vector<Catalog> catalogs;
    for (const QString& name : spoken)
        catalogs.push_back({name, parsed(name)});
    // The script of the last tag of each language met, for a later bare tag.
    std::vector<std::pair<QString, QLocale::Script>> scriptsMet;
    std::optional<QLocale> previous;
    for (const QString& written : uiLanguages) {
        const Tag tag = parsed(written);
        // The system's list spells an entry out after it (Qt lists "zh" as
        // zh, zh-Hans-CN, zh-CN): such a spelling goes with the entry, which
        // was not taken.
        const QLocale locale = likelyLocale(tag);
        const bool spelledOut = previous && sameLocale(*previous, locale);
        previous = locale;
        if (spelledOut)
            continue;
        std::optional<QLocale::Script> script;
        if (tag.script.isEmpty() && tag.region.isEmpty()) {
            for (auto met = scriptsMet.rbegin(); met != scriptsMet.rend() && !script; ++met)
                if (met->first == tag.language)
                    script = met->second;
        }
        if (!script)
            script = scriptOf(tag);
        scriptsMet.emplace_back(tag.language, *script);

        const Catalog* chosen = nullptr;
        for (const Catalog& catalog : catalogs) {
            // Only a catalog of the tag's language can match: its script is
            // looked up then.
            if (catalog.tag.language != tag.language || scriptOf(catalog.tag) != *script)
                continue;
            if (chosen == nullptr || (!tag.region.isEmpty() && catalog.tag.region == tag.region))
                chosen = &catalog;
        }
        if (chosen != nullptr)
            return chosen->name;
    }
    return QStringLiteral("en");
}

} // namespace velmora
