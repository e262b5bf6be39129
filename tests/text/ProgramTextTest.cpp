/*
 * Checks the helpers that turn a timer program or action into display text: ScheduleText for each
 * timer mode and language, ActionShortText for a strip's short codes, ActionDescription and
 * ActionIconIndex for the full action line and its icon, and the value and free-slot captions.
 * Each test keeps its inputs and expected strings in a table and loops over it. A failure streams
 * the code, parameter or language, so one bad row names itself and does not hide the others.
 */
#include "text/ProgramText.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Expected strings hold accented letters such as é and ä, so they are read as UTF-8 to compare
// character for character with what the helpers build.
QString u8(const char *text) { return QString::fromUtf8(text); }

} // namespace

TEST(ScheduleText, ModesInEveryLanguage)
{
    struct Case {
        quint8 mode;
        quint8 weekDay;
        Language language;
        const char *text;
    };
    // The expected spacing differs from language to language (the Spanish daily text has no space
    // before the hyphen), and every space is compared. Modes 4 and 255 must give an empty string.
    const Case cases[] = {
        {0, 1, kEnglish, "Date : 07/12/2026 - At : 09:05"},
        {0, 1, kFrench, "Le : 07/12/2026 - A : 09:05"},
        {1, 1, kEnglish, "Every day - At : 09:05"},
        {1, 1, kSpanish, "Cada día- A las: 09:05"},
        {2, 1, kEnglish, "Every : Monday - At : 09:05"},
        {2, 7, kGerman, "Jeden: Sonntag - Um: 09:05"},
        {2, 3, kSpanish, "Cada: Miércoles- A las: 09:05"},
        {3, 1, kEnglish, "Start at : XX:05"},
        {3, 1, kFrench, "Déclenché à : XX:05"},
        {3, 1, kSpanish, "Comenzar a las:XX:05"},
        {4, 1, kEnglish, ""},
        {255, 1, kGerman, ""},
        // A weekday from a damaged file names no day instead of reading past the table.
        {2, 0, kEnglish, "Every :  - At : 09:05"},
        {2, 8, kEnglish, "Every :  - At : 09:05"},
    };
    TimerProgram program;
    program.Date = EncodeDate(2026, 12, 7);
    // The 33 seconds never appear: every mode shows hours and minutes only. The hourly mode 3
    // replaces the hour with XX and keeps the minute.
    program.Time = EncodeTime(9, 5, 33, 0);
    // One program is reused and only its mode and weekday change, so every case shares the same
    // date and time. The date prints day first, then month, then the four-digit year.
    for (const Case &c : cases) {
        program.TimerMode = c.mode;
        program.WeekDay = c.weekDay;
        // The quint8 fields are cast to int so the failure message prints numbers, not raw
        // characters.
        EXPECT_EQ(ScheduleText(program, c.language), u8(c.text)) << int(c.mode) << "/" << int(c.language);
    }
}

// A one-digit day and month and a zero hour and minute must each come out as two digits, as in
// 02/01 and 00:00.
TEST(ScheduleText, PadsSmallFields)
{
    TimerProgram program;
    program.Date = EncodeDate(2031, 1, 2);
    program.Time = EncodeTime(0, 0, 0, 0);
    program.TimerMode = 0;
    EXPECT_EQ(ScheduleText(program, kGerman), u8("Datum: 02/01/2031 - Um: 00:00"));
}

TEST(ActionShortText, EveryCode)
{
    struct Case {
        quint8 code, param;
        const char *text;
    };
    // Code 0 gives T plus a three-digit parameter. Code 1 gives SONG for 0 and otherwise F plus
    // three digits. Code 3 names parameters 1 to 10 and 12, and gives --- for 0, 11, 13 and 255.
    // VOL and INT pad to two digits, and EXT, GO, ON, OFF and EML to three. FTP is not padded.
    // Codes 7, 13, 15 and 255 give nothing.
    const Case cases[] = {
        {0, 7, "T007"},     {0, 255, "T255"},  {1, 0, "SONG"},    {1, 5, "F005"},     {1, 12, "F012"},
        {2, 0, "SLEEP"},    {3, 1, "PLAY"},    {3, 2, "PAUSE"},   {3, 3, "STOP"},     {3, 4, "FWD"},
        {3, 5, "RWD"},      {3, 6, "DIR+"},    {3, 7, "DIR-"},    {3, 8, "VOL+"},     {3, 9, "VOL-"},
        {3, 10, "USB"},     {3, 12, "RESET"},  {3, 0, "---"},     {3, 11, "---"},     {3, 13, "---"},
        {3, 255, "---"},    {4, 6, "VOL -06"}, {4, 71, "VOL -71"}, {5, 3, "INT 03"},  {6, 17, "EXT 017"},
        {7, 5, ""},         {8, 42, "GO 042"}, {9, 42, "ON 042"}, {10, 42, "OFF 042"}, {11, 2, "FTP 2"},
        {11, 12, "FTP 12"}, {12, 1, "EML 001"}, {13, 1, ""},      {15, 0, ""},        {255, 1, ""},
    };
    // Every short code is plain ASCII, so a Latin-1 read is enough here.
    for (const Case &c : cases)
        EXPECT_EQ(ActionShortText(c.code, c.param), QString::fromLatin1(c.text)) << int(c.code) << "/" << int(c.param);
}

TEST(ActionDescription, TextsAndIcons)
{
    struct Case {
        quint8 code, param;
        Language language;
        const char *text;
        int icon;
    };
    // The Spanish directory caption has a no-break space before its colon where the other
    // languages have a plain space. Code 3 with an unnamed parameter shows --- and the number in
    // brackets, with icon 9, the same icon as unknown codes 7 and 13 to 15.
    const Case cases[] = {
        {0, 0, kEnglish, "Timer File : T000", 0},
        {0, 7, kSpanish, "Archivo de 'Timer' : T007", 0},
        {1, 0, kEnglish, "Directory : SONG", 1},
        {1, 0, kSpanish, "Directorio\u00A0: SONG", 1},
        {1, 7, kFrench, "Répertoire : F007", 1},
        {1, 7, kSpanish, "Directorio\u00A0: F007", 1},
        {2, 0, kGerman, "Stand-By-Modus", 2},
        {3, 1, kEnglish, "Command : Play", 4},
        {3, 2, kEnglish, "Command : Pause", 5},
        {3, 3, kEnglish, "Command : Stop", 6},
        {3, 4, kEnglish, "Command : FWD", 7},
        {3, 5, kEnglish, "Command : RWD", 8},
        {3, 6, kEnglish, "Command : DIR+", 10},
        {3, 7, kEnglish, "Command : DIR-", 11},
        {3, 8, kEnglish, "Command : VOL+", 12},
        {3, 9, kEnglish, "Command : VOL-", 13},
        {3, 10, kFrench, "Commande : USB Mode", 14},
        {3, 12, kGerman, "Befehl : RESET", 25},
        // No transport command: the strip's "---" and the number, not Play.
        {3, 0, kEnglish, "Command : --- (0)", 9},
        {3, 11, kEnglish, "Command : --- (11)", 9},
        {3, 13, kSpanish, "Comando : --- (13)", 9},
        {3, 254, kGerman, "Befehl : --- (254)", 9},
        {4, 12, kEnglish, "Volume : -12 dB", 17},
        {4, 3, kGerman, "Lautstärke : -03 dB", 17},
        {5, 3, kEnglish, "Internal Output : 03", 15},
        {6, 17, kEnglish, "Extrenal Output : 017", 16},
        {6, 200, kFrench, "Sortie Externe : 200", 16},
        {7, 0, kEnglish, "Unknown Command", 9},
        {7, 3, kFrench, "Commande Inconnue", 9},
        {8, 12, kEnglish, "Go To Prog :  012", 20},
        {8, 12, kGerman, "Geh auf Programm: 012", 20},
        {9, 5, kEnglish, "Activate Prog 005", 21},
        {10, 5, kSpanish, "Desactivar Prog 005", 22},
        {10, 255, kEnglish, "Desactivate Prog 255", 22},
        {11, 3, kEnglish, "FTP Client 3", 23},
        {11, 12, kFrench, "Client FTP 12", 23},
        {12, 1, kEnglish, "Send EMail 001", 24},
        {13, 0, kEnglish, "Unknown Command", 9},
        {14, 1, kGerman, "Unbekannter Befehl", 9},
        {15, 3, kSpanish, "Comando Desconocido", 9},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ActionDescription(c.code, c.param, c.language), u8(c.text)) << int(c.code) << "/" << int(c.param);
        // The icon depends only on code and parameter, never on language, so it is checked once
        // for each row.
        EXPECT_EQ(ActionIconIndex(c.code, c.param), c.icon) << int(c.code) << "/" << int(c.param);
    }
}

TEST(ActionDescription, ValueButtonAndFreeSlot)
{
    // The value is padded to three digits, so 0 reads 000.
    EXPECT_EQ(ActionValueText(128, kEnglish), u8("Value : 128"));
    EXPECT_EQ(ActionValueText(0, kFrench), u8("Valeur : 000"));
    EXPECT_EQ(ActionValueText(255, kGerman), u8("Wert : 255"));
    EXPECT_EQ(NoActionText(kSpanish), u8("Ninguna Acción..."));
    EXPECT_EQ(NoActionText(kGerman), u8("Keine Tätigkeit..."));
}
