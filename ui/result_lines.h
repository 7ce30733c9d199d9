#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace velmora {

// The rating logic writes its result lines and its message in English
// (estimate/evaluation.h), which tools outside the window read as they are.
// The window shows them in its own language: each line is matched against the
// logic's fixed texts, its numbers taken out and set into the translated text.
// A line that matches none is shown as the logic wrote it.
QString shownResultLine(std::string_view line);

// The logic's fixed texts as templates, numbers as %1 and %2, and the one a
// line has (nullptr for none): for tests that every line a run can write has
// its template, and every template a line.
std::span<const char* const> resultTemplates();
const char* resultTemplateOf(std::string_view line);

} // namespace velmora
