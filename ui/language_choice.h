#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The language to speak for a list of UI languages in order of preference
// (BCP 47 tags or Linux's names: "pt-PT", "zh_Hant_TW", "de_DE"), among the
// languages spoken, named as their catalogs are ("en", "pt_BR", "zh_CN").
//
// The first tag of a language spoken decides, whatever its region: es_MX is
// "es", pt_PT "pt_BR" (the region's own catalog where there is one). A tag
// written in another script than the catalog is another written language
// and passes: Chinese in Traditional characters (zh_Hant, or zh_TW, zh_HK and
// zh_MO, which are written so) does not take Simplified Chinese. A tag of
// neither script nor region ("zh") is written as the list's tag of its
// language before it, if any, in its language's usual script otherwise. A
// tag of a language not spoken passes to the next; no tag left gives "en".
// Tags in a row that stand for the same locale once their likely subtags are
// added count as the first of them: the system's list spells its entries out
// so ("zh", "zh-Hans-CN", "zh-CN"), and the spelling must not undo what the
// entry meant.
//
// The page decides by the same rule (tests/languages/language_choice.json).
QString chosenLanguage(const QStringList& uiLanguages, const QStringList& spoken);

} // namespace velmora
