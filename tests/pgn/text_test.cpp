// What the reader says, and the text handling beneath it.

#include <gtest/gtest.h>

#include <string>

#include "pgn/collection.h"
#include "pgn/name_key.h"
#include "pgn/unicode_text.h"

namespace velmora::pgn {
namespace {

TEST(ComparisonKey, FoldsEveryLetterAndCollapsesBlanks) {
    EXPECT_EQ(comparisonKey("MÜLLER, JÜRGEN"), comparisonKey("Müller, Jürgen"));
    EXPECT_EQ(comparisonKey("STRASSE"), comparisonKey("Straße"));
    EXPECT_EQ(comparisonKey("ΣΊΣΥΦΟΣ"), comparisonKey("σίσυφος"));
    EXPECT_EQ(comparisonKey("КАРПОВ"), comparisonKey("карпов"));
    EXPECT_EQ(comparisonKey(" Anna \t\u00A0 Berg "), "anna berg");
    EXPECT_NE(comparisonKey("Anna Berg"), comparisonKey("AnnaBerg"));
}

TEST(ComparisonKey, EqualUnderCanonicalEquivalence) {
    const struct {
        const char* composed;
        const char* decomposed;
    } cases[] = {
        {"Müller", "Mu\u0308ller"},
        {"ÅSTRÖM", "a\u030Astro\u0308m"},             // folding Å gives å, which decomposes
        {"\u212Bngstr\u00F6m", "\u00C5ngstr\u00F6m"}, // the Ångström sign is Å
        {"Nguy\u1EC5n", "Nguye\u0302\u0303n"},        // two marks on one letter
        {"a\u0323\u0301", "a\u0301\u0323"},           // marks in canonical order
        {"\uD55C\uAE00", "\u1112\u1161\u11AB\u1100\u1173\u11AF"}, // Hangul syllables
    };
    for (const auto& c : cases)
        EXPECT_EQ(comparisonKey(c.composed), comparisonKey(c.decomposed)) << c.composed;
    EXPECT_NE(comparisonKey("Müller"), comparisonKey("Muller"));
}

TEST(Windows1252, ReadsItsLettersAndSigns) {
    EXPECT_EQ(windows1252ToUtf8("\x8A\x8E\x9A\x9E\x8C\x9C\x9F\x80"), "ŠŽšžŒœŸ€");
    EXPECT_EQ(windows1252ToUtf8("M\xFCller \xB0"), "Müller °");
    EXPECT_EQ(windows1252ToUtf8("\x81\x8D"), "\u0081\u008D"); // unassigned: kept as controls
    EXPECT_EQ(asUtf8("Jos\xC3\xA9"), "José");
    EXPECT_EQ(asUtf8("Jos\xE9"), "José");
}

TEST(Utf8Check, ShutsOutWhatIsNotWellFormed) {
    const struct {
        const char* bytes;
        bool wellFormed;
    } cases[] = {
        {"plain", true},
        {"Jos\xC3\xA9", true},
        {"\xF0\x9F\x98\x80", true},
        {"Jos\xE9", false},
        {"\xC0\xAF", false},         // overlong "/"
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"open \xC3", false},
        {"\x80", false},
    };
    for (const auto& c : cases) {
        Utf8Check whole;
        whole.feed(c.bytes);
        EXPECT_EQ(whole.wellFormed(), c.wellFormed) << c.bytes;
        Utf8Check pieces;
        for (const char* p = c.bytes; *p != '\0'; ++p)
            pieces.feed(std::string_view(p, 1));
        EXPECT_EQ(pieces.wellFormed(), c.wellFormed) << c.bytes;
    }
}

PlayerTally tally(std::uint64_t played, std::uint64_t unfinished, std::uint64_t notPlayedOut,
                  std::uint64_t otherVariant) {
    PlayerTally player;
    player.name = "Müller, Jürgen";
    player.played = played;
    player.won = 2;
    player.drawn = 1;
    player.unfinished = unfinished;
    player.notPlayedOut = notPlayedOut;
    player.otherVariant = otherVariant;
    player.ratedOpponents = 2;
    player.opponentRatingSum = 3001;
    return player;
}

TEST(FieldTexts, HoldTheTallyAsText) {
    const FieldTexts texts = fieldTextsOf(tally(5, 0, 0, 0));
    EXPECT_EQ(texts.games, "5");
    EXPECT_EQ(texts.won, "2");
    EXPECT_EQ(texts.drawn, "1");
    EXPECT_EQ(texts.opponent, "1501"); // 1500.5, halves up
}

TEST(Problems, AreTheFrontEndsOwn) {
    EXPECT_EQ(problemOf(ReadProblem::Empty), GamesProblem::Empty);
    EXPECT_EQ(problemOf(ReadProblem::NotPgn), GamesProblem::NotPgn);
    EXPECT_EQ(problemOf(ReadProblem::NoFinishedGame), GamesProblem::NoFinishedGame);
    EXPECT_EQ(problemOf(ReadProblem::TooLarge), GamesProblem::TooLarge);
}

} // namespace
} // namespace velmora::pgn
