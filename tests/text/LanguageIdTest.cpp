/*
 * Checks how a Windows language identifier picks one of the four languages, how a locale name maps
 * to such an identifier, and how language names in the settings file read back. DefaultLanguage
 * looks at the whole identifier, so only listed sublanguages count. LanguageIdForLocale supplies
 * identifiers from locale names, and the second test runs each locale through both functions so
 * that both systems reach the same language.
 */
#include "text/Language.h"

#include <gtest/gtest.h>

using namespace horalis;

TEST(DefaultLanguage, WholeIdentifierDecides)
{
    struct Case {
        quint16 id;
        Language language;
    };
    // Only the listed identifiers choose a language. 0x180C shares its low byte with the French
    // ones yet gives English, as do bare primary identifiers such as 0x000C.
    const Case cases[] = {
        {0x0407, kGerman},  {0x0807, kGerman},  {0x0C07, kGerman},  {0x1007, kGerman},  {0x1407, kGerman},
        {0x0409, kEnglish}, {0x0809, kEnglish}, {0x0C09, kEnglish}, {0x1009, kEnglish}, {0x1409, kEnglish},
        {0x1809, kEnglish}, {0x1C09, kEnglish}, {0x2009, kEnglish}, {0x2409, kEnglish}, {0x2809, kEnglish},
        {0x2C09, kEnglish}, {0x040C, kFrench},  {0x080C, kFrench},  {0x0C0C, kFrench},  {0x100C, kFrench},
        {0x140C, kFrench},
        // Sub-languages outside the lists, neutral identifiers and others.
        {0x180C, kEnglish}, {0x000C, kEnglish}, {0x0007, kEnglish}, {0x1807, kEnglish}, {0x000A, kEnglish},
        {0x540A, kEnglish}, {0x580A, kEnglish}, {0x0410, kEnglish}, {0x0000, kEnglish}, {0xFFFF, kEnglish},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DefaultLanguage(c.id), c.language) << std::hex << c.id;
    // Spanish covers an unbroken run: k from 0 to 19 steps by 0x0400 from 0x040A to 0x500A. 0x540A
    // and 0x580A, just past that run, give English.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(DefaultLanguage(quint16(0x040A + k * 0x0400)), kSpanish) << k;
}

// Every identifier that selects a language has a locale name that yields it,
// so Linux users get what Windows users get.
TEST(LanguageIdForLocale, LocalesMatchWindowsIdentifiers)
{
    struct Case {
        const char *locale;
        quint16 id;
        Language language;
    };
    // An unknown country falls back to the bare language's identifier, so "de_BE" gives 0x0407.
    // Unknown languages, "C", "POSIX" and an empty name give 0. An identifier does not guarantee a
    // language: "fr_MC" maps to 0x180C but still ends in English.
    const Case cases[] = {
        {"de_DE", 0x0407, kGerman},       {"de_CH", 0x0807, kGerman},   {"de_AT", 0x0C07, kGerman},
        {"de_LU", 0x1007, kGerman},       {"de_LI", 0x1407, kGerman},   {"en_US", 0x0409, kEnglish},
        {"en_GB", 0x0809, kEnglish},      {"en_AU", 0x0C09, kEnglish},  {"en_CA", 0x1009, kEnglish},
        {"en_NZ", 0x1409, kEnglish},      {"en_IE", 0x1809, kEnglish},  {"en_ZA", 0x1C09, kEnglish},
        {"en_JM", 0x2009, kEnglish},      {"en_029", 0x2409, kEnglish}, {"en_BZ", 0x2809, kEnglish},
        {"en_TT", 0x2C09, kEnglish},      {"es_ES_tradnl", 0x040A, kSpanish},
        {"es_MX", 0x080A, kSpanish},      {"es_ES", 0x0C0A, kSpanish},  {"es_GT", 0x100A, kSpanish},
        {"es_CR", 0x140A, kSpanish},      {"es_PA", 0x180A, kSpanish},  {"es_DO", 0x1C0A, kSpanish},
        {"es_VE", 0x200A, kSpanish},      {"es_CO", 0x240A, kSpanish},  {"es_PE", 0x280A, kSpanish},
        {"es_AR", 0x2C0A, kSpanish},      {"es_EC", 0x300A, kSpanish},  {"es_CL", 0x340A, kSpanish},
        {"es_UY", 0x380A, kSpanish},      {"es_PY", 0x3C0A, kSpanish},  {"es_BO", 0x400A, kSpanish},
        {"es_SV", 0x440A, kSpanish},      {"es_HN", 0x480A, kSpanish},  {"es_NI", 0x4C0A, kSpanish},
        {"es_PR", 0x500A, kSpanish},      {"fr_FR", 0x040C, kFrench},   {"fr_BE", 0x080C, kFrench},
        {"fr_CA", 0x0C0C, kFrench},       {"fr_CH", 0x100C, kFrench},   {"fr_LU", 0x140C, kFrench},
        {"fr_MC", 0x180C, kEnglish},      {"it_IT", 0x0410, kEnglish},
        // Spellings: dashes, codeset and modifier, letter case, bare languages.
        {"de-DE", 0x0407, kGerman},       {"fr_CH.UTF-8@euro", 0x100C, kFrench},
        {"es-ES_tradnl", 0x040A, kSpanish}, {"EN_gb", 0x0809, kEnglish}, {"de", 0x0407, kGerman},
        {"fr", 0x040C, kFrench},          {"es", 0x0C0A, kSpanish},     {"en", 0x0409, kEnglish},
        {"de_BE", 0x0407, kGerman},       {"sr_Latn_RS", 0, kEnglish},  {"es_419", 0x580A, kEnglish},
        {"es_US", 0x540A, kEnglish},      {"C", 0, kEnglish},           {"POSIX", 0, kEnglish},
        {"", 0, kEnglish},                {"xx_YY", 0, kEnglish},
    };
    for (const Case &c : cases) {
        const quint16 id = LanguageIdForLocale(QString::fromLatin1(c.locale));
        EXPECT_EQ(id, c.id) << c.locale;
        EXPECT_EQ(DefaultLanguage(id), c.language) << c.locale;
    }
}

TEST(LanguageName, SettingsNamesAreExact)
{
    for (Language l : {kFrench, kEnglish, kSpanish, kGerman})
        EXPECT_EQ(LanguageFromName(LanguageName(l)), l);
    EXPECT_EQ(LanguageName(kSpanish), QStringLiteral("Spanish"));
    EXPECT_EQ(LanguageName(kGerman), QStringLiteral("German"));
    // Only the exact name counts. Another letter case, a leading space, an unknown name or an
    // empty one all give English.
    for (const char *name : {"french", "GERMAN", " Spanish", "Italian", ""})
        EXPECT_EQ(LanguageFromName(QString::fromLatin1(name)), kEnglish) << name;
}
