/*
 * Checks that LanguageManager starts in English. It must emit languageChanged, carrying the new
 * language, only when set to a different one of the four languages.
 */
#include "text/LanguageManager.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace horalis;

TEST(LanguageManager, SignalsOnlyARealChangeToOneOfTheFourLanguages)
{
    LanguageManager languages;
    EXPECT_EQ(languages.language(), kEnglish);
    QSignalSpy changed(&languages, &LanguageManager::languageChanged);

    languages.setLanguage(kEnglish); // already so
    // 0 and 5 are not languages, so they are ignored without a signal and without changing the
    // value.
    languages.setLanguage(0);
    languages.setLanguage(5);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(languages.language(), kEnglish);

    languages.setLanguage(kGerman);
    languages.setLanguage(kGerman);
    languages.setLanguage(kFrench);
    // Setting German twice signals only once, so there are two signals in all.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].value<Language>(), kGerman);
    EXPECT_EQ(changed[1][0].value<Language>(), kFrench);
    EXPECT_EQ(languages.language(), kFrench);
}
