// Opening a project file that another machine wrote in its own date order, or
// one whose counts the file cannot hold.

#include "MainWindowFixture.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

const DateFormat kMonthFirst{DateFormat::Order::MDY, '/'};

} // namespace

TEST_F(MainWindowTest, AProjectInAnotherDateOrderOpensWithOneNoteInTheUsersLanguage)
{
    ScopedClock clock(EncodeDate(2026, 3, 15));
    ProjectData data = project(2);
    data.Programs[0].SetDate(EncodeDate(2026, 3, 5));
    data.Programs[1].SetDate(EncodeDate(2026, 3, 15)); // 03/15: no day-first reading
    const QString file = path("moved.prg");
    ASSERT_TRUE(WriteProjectFile(file, data, kMonthFirst).ok);
    writeSettings(file, kGerman);

    start();
    ASSERT_EQ(prompts.log.size(), 1);
    EXPECT_EQ(prompts.log[0], QStringLiteral("warn: ") + DateOrderNote(kMonthFirst, kGerman));
    EXPECT_TRUE(prompts.log[0].contains(QStringLiteral("Monat/Tag/Jahr")));
    ASSERT_EQ(doc().count(), 2);
    EXPECT_EQ(doc().programs()[0].Date, EncodeDate(2026, 3, 5));
    EXPECT_FALSE(window->document()->isModified());
    EXPECT_EQ(window->session()->fileName(), file);

    // A file in the machine's own order opens without a note.
    const QString own = writeProject("own.prg", data);
    prompts.files.push_back(own);
    trigger("Open1");
    EXPECT_EQ(prompts.log.last(), QStringLiteral("open")); // the file dialog, and no note after it
    EXPECT_EQ(window->session()->fileName(), own);
}

TEST_F(MainWindowTest, ANegativeProgramCountIsAnErrorAndNotAnEmptyProject)
{
    QByteArray bytes = ProjectFileBytes(project(2), DateFormat{});
    bytes.replace("\r\n*****\r\n2\r\n*****\r\n", "\r\n*****\r\n-1\r\n*****\r\n");
    QFile f(path("negative.prg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    writeSettings(path("negative.prg"));

    start();
    ASSERT_EQ(prompts.log.size(), 1);
    EXPECT_TRUE(prompts.log[0].startsWith(QStringLiteral("error: '-1' is not a valid count (line ")))
        << prompts.log[0].toStdString();
    // Save does not write the empty project over the file.
    EXPECT_TRUE(window->session()->fileName().isEmpty());
    prompts.files.push_back(QString());
    trigger("Save1");
    QFile again(path("negative.prg"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}
