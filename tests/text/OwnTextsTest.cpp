/*
 * Checks that Tr picks an OwnText entry's text by language and falls back to English for a value
 * that is not a language. IsComplete must reject a table in which an entry lacks a text.
 */
#include "text/OwnTexts.h"

#include <gtest/gtest.h>

using namespace horalis;

TEST(OwnTexts, PicksTheLanguageAndCatchesAGap)
{
    const OwnText entry{"Enregistré", "Saved", "Guardado", "Gespeichert"};
    EXPECT_EQ(Tr(entry, kFrench), QString::fromUtf8("Enregistré"));
    EXPECT_EQ(Tr(entry, kEnglish), QStringLiteral("Saved"));
    EXPECT_EQ(Tr(entry, kSpanish), QStringLiteral("Guardado"));
    EXPECT_EQ(Tr(entry, kGerman), QStringLiteral("Gespeichert"));
    EXPECT_EQ(Tr(entry, Language(9)), QStringLiteral("Saved"));

    const OwnText table[] = {entry, {"Ouvert", "Opened", "", "Geöffnet"}};
    EXPECT_TRUE(IsComplete(std::span(table, 1)));
    // The second entry has no Spanish text, so only the one-entry span counts as complete.
    EXPECT_FALSE(IsComplete(table));
}
