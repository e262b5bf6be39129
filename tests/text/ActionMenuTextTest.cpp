/*
 * Checks the captions the action menus show. Generated entries format their parameter differently
 * for each kind of action, and kinds and transport entries have their own fixed captions. Each
 * ActionCode is first mapped to its menu kind with MenuKindOf, and the caption functions work from
 * that kind.
 */
#include "text/ActionMenuText.h"

#include "text/Catalogue.h"

#include <gtest/gtest.h>

using namespace horalis;

TEST(ActionMenuText, GeneratedEntriesReadAsTheMenusShowThem)
{
    struct Case {
        ActionCode code;
        int param;
        Language language;
        const char *caption;
    };
    // Widths differ by kind. A timer file gets three digits after T, volume two digits inside "-NN
    // dB", internal outputs two and external outputs three, while directory 0 reads SONG rather
    // than a number.
    const Case cases[] = {
        {ActionCode::TimerFile, 1, kEnglish, "T001"},
        {ActionCode::Directory, 0, kEnglish, "SONG"},
        {ActionCode::Directory, 255, kEnglish, "F255"},
        {ActionCode::Volume, 7, kEnglish, "-07 dB"},
        {ActionCode::InternalOutput, 3, kEnglish, "Output 03"},
        {ActionCode::ExternalOutput, 12, kEnglish, "Output 012"},
        {ActionCode::GoTo, 5, kEnglish, "005"},
        {ActionCode::Activate, 128, kFrench, "128"},
        {ActionCode::Ftp, 2, kEnglish, "FTP 2"},
        {ActionCode::Email, 12, kEnglish, "EMail 012"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ActionEntryCaption(*MenuKindOf(c.code), c.param, c.language), QString::fromUtf8(c.caption))
            << int(c.code) << " " << c.param;
    // The output prefix follows the language (row 9 of the action texts).
    EXPECT_EQ(ActionEntryCaption(*MenuKindOf(ActionCode::InternalOutput), 3, kFrench),
              T(text::Action::OutputPrefix, kFrench) + QStringLiteral("03"));
    // The first menu kind has no generated entries, so any parameter yields an empty caption.
    EXPECT_TRUE(ActionEntryCaption(kActionMenuKinds[0], 1, kEnglish).isEmpty());
    EXPECT_EQ(ActionKindCaption(*MenuKindOf(ActionCode::Desactivate), kEnglish), QStringLiteral("Desactivate Prog"));
    EXPECT_EQ(TransportEntryCaption(kTransportEntries[10]), QStringLiteral("RESET"));
}
