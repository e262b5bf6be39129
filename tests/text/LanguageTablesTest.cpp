/*
 * Checks the translated text tables behind T: 18 tables with fixed row counts, each row in four
 * languages except table 16, whose one text serves all. The tests cover row counts, that every
 * entry is present and encodable in Windows-1252, empty results for out-of-range lookups, exactly
 * where non-breaking spaces sit, exact wording of sample entries, and that the named row enums
 * reach every row.
 */
#include "text/Catalogue.h"
#include "text/Cp1252.h"
#include "text/Language.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <tuple>

using namespace horalis;

namespace {

constexpr Language kLanguages[] = {kFrench, kEnglish, kSpanish, kGerman};
constexpr int kTableCount = 18;

QString u8(const char *text) { return QString::fromUtf8(text); }

} // namespace

TEST(LanguageTables, RowCountsAndTotal)
{
    // Rows per table, table 1 first.
    const int rows[kTableCount] = {14, 11, 9, 9, 3, 11, 5, 5, 4, 5, 7, 12, 1, 16, 22, 14, 14, 2};
    int total = 0;
    for (int t = 1; t <= kTableCount; ++t) {
        EXPECT_EQ(TableRows(t), rows[t - 1]) << "table " << t;
        // Table 16 counts once because its text is shared. The rows add up to 164, of which table
        // 16 has 14, so 150 × 4 + 14 = 614 stored texts.
        total += TableRows(t) * (t == 16 ? 1 : 4);
    }
    EXPECT_EQ(total, 614);
    // Tables are numbered from 1, and numbers outside 1 to 18 have no rows.
    EXPECT_EQ(TableRows(0), 0);
    EXPECT_EQ(TableRows(19), 0);
}

// Every entry exists, converts to the files' code page, and table 16 is
// shared by all languages.
TEST(LanguageTables, EveryEntryIsPresentAndEncodable)
{
    for (int t = 1; t <= kTableCount; ++t)
        for (int r = 0; r < TableRows(t); ++r)
            for (Language l : kLanguages) {
                const QString text = T(t, r, l);
                EXPECT_FALSE(text.isEmpty()) << t << "/" << r << "/" << int(l);
                // Texts go into files in this code page, so each must convert without loss.
                EXPECT_TRUE(cp1252::canEncode(text)) << t << "/" << r << "/" << int(l);
                if (t == 16) {
                    EXPECT_EQ(text, T(16, r, kFrench));
                }
            }
}

TEST(LanguageTables, OutOfRangeLookups)
{
    EXPECT_TRUE(T(0, 0, kEnglish).isEmpty());
    EXPECT_TRUE(T(19, 0, kEnglish).isEmpty());
    EXPECT_TRUE(T(3, -1, kEnglish).isEmpty());
    EXPECT_TRUE(T(3, 9, kEnglish).isEmpty());
    // Table 16 has 14 rows, so row 14 is one past its end.
    EXPECT_TRUE(T(16, 14, kEnglish).isEmpty());
    // A language value that should never be stored reads as English.
    EXPECT_EQ(T(3, 0, 0), u8("&File"));
    EXPECT_EQ(T(3, 0, 5), u8("&File"));
}

// Exactly these entries hold a non-breaking space, and it is byte 0xA0 in the
// code page.
TEST(LanguageTables, NonBreakingSpacesByteExact)
{
    struct Case {
        int table, row;
        Language language;
        QByteArray bytes;
    };
    const Case cases[] = {
        {12, 9, kSpanish, "Error de Transmisi\xF3n\xA0: El reproductor MP3 no est\xE1 preparado"},
        {14, 0, kSpanish, "\xBF" "Desea eliminar el programa seleccionado\xA0?"},
        {14, 1, kSpanish, "\xBF" "Desea transferir los programas al reproductor\xA0?"},
        {14, 2, kSpanish, "Programa (s)\xA0: "},
        {14, 5, kSpanish, "La programaci\xF3n actual ha sido modificada. \xBF" "Desea guardar los cambios\xA0?"},
        {14, 6, kSpanish, "\xBF" "Desea recibir programas desde el reproductor\xA0?"},
        {14, 7, kSpanish, "\xBF" "Desea cargar el proyecto asociado a la programaci\xF3n actual del reproductor\xA0?"},
        {14, 8, kSpanish, "Nombre del Proyecto Asociado\xA0: "},
        {14, 8, kEnglish, "Associated Project name\xA0: "},
        {15, 1, kSpanish, "Archivo de Temporizador\xA0: Txxx.mp3"},
        {15, 2, kSpanish, "Directorio\xA0: Fxxx"},
        {15, 11, kSpanish, "Directorio\xA0: SONG"},
        {15, 12, kSpanish, "Directorio\xA0: F"},
    };
    // One set holds the entries the cases expect and the other those found by scanning every
    // entry, so a non-breaking space anywhere else makes them differ.
    std::set<std::tuple<int, int, int>> expected;
    for (const Case &c : cases) {
        bool ok = false;
        // The text is compared as encoded bytes, so the space must come out as one byte and
        // nothing else in the entry may change.
        EXPECT_EQ(cp1252::fromUnicode(T(c.table, c.row, c.language), &ok), c.bytes)
            << c.table << "/" << c.row << "/" << int(c.language);
        EXPECT_TRUE(ok);
        expected.insert({c.table, c.row, c.language});
    }

    std::set<std::tuple<int, int, int>> found;
    for (int t = 1; t <= kTableCount; ++t)
        for (int r = 0; r < TableRows(t); ++r)
            for (Language l : kLanguages)
                if (T(t, r, l).contains(QChar(0x00A0)))
                    found.insert({t, r, l});
    EXPECT_EQ(found, expected);
}

// Spot checks at the block edges of the tables and on entries that are easy
// to get wrong: spaces at either end, English rows kept in other languages,
// deliberate misspellings.
TEST(LanguageTables, SpotChecks)
{
    struct Case {
        int table, row;
        Language language;
        const char *text;
    };
    const Case cases[] = {
        {1, 0, kFrench, "Transmettre les programmes au lecteur"},
        {1, 13, kFrench, "Déplacer le programme vers le bas"},
        {1, 0, kEnglish, "Transmit the programs to the player"},
        {1, 12, kSpanish, "Move Program to Up"},
        {1, 13, kGerman, "Move Program to Down"},
        {2, 1, kEnglish, " Name of Project :"},
        {2, 7, kGerman, " Austrahlungsdatum :"},
        {2, 9, kGerman, "OK"},
        {2, 10, kSpanish, "Anular"},
        {3, 2, kGerman, "P&rojekteingeschaften..."},
        {3, 7, kFrench, "&Quitter"},
        {4, 6, kSpanish, "Delete a Group of same Color"},
        {4, 8, kGerman, "Move Program to Down"},
        {5, 1, kGerman, "Programme &Übertragen"},
        {6, 0, kGerman, "Möglichkeiten"},
        {6, 0, kSpanish, "&Options"},
        {6, 9, kFrench, "Carte d'Entrée/Sortie"},
        {7, 3, kFrench, "E&spañol"},
        {7, 2, kGerman, "&Français"},
        {8, 4, kFrench, "Envoyer un Email au support technique Orvik"},
        {8, 1, kGerman, "&Über..."},
        {9, 0, kSpanish, "Sobre el Porgramador \"Horaliss\" de Orvik"},
        {9, 1, kGerman, "Orvik \"Horalis\" Programmer"},
        {9, 2, kSpanish, "Versión 2.6 (QT410 Lite Version)"},
        {9, 3, kFrench, "www.example.com"},
        {9, 3, kGerman, "www.example.com"},
        {10, 3, kSpanish, "- A las: "},
        {10, 4, kSpanish, "Comenzar a las:"},
        {10, 4, kGerman, "Start um: "},
        {11, 0, kFrench, "Lundi"},
        {11, 6, kGerman, "Sonntag"},
        {12, 1, kGerman, "Initialisierungsfehler am Port OK"},
        {12, 11, kEnglish, "Reading in EEPROM Error"},
        {13, 0, kSpanish, "¡No es posible crear más de 255 Programas!"},
        {14, 3, kGerman, " von 255"},
        {14, 3, kFrench, " sur 255 "},
        {14, 7, kEnglish, "Do you want to load the project file associated to the current programmation of the player? "},
        {14, 11, kEnglish, " to "},
        {14, 11, kGerman, " von "},
        {14, 13, kEnglish, "Delete Program"},
        {14, 13, kFrench, "Supprimer Program : "},
        {14, 14, kGerman, "Import from 'horal.hls' file OK"},
        {14, 15, kSpanish, "Do you want to delete all programs that have the specified color?"},
        {15, 6, kEnglish, "Ouput Contactor (I/O Internal)"},
        {15, 8, kEnglish, "Go To Prog : "},
        {15, 8, kGerman, "Geh auf Programm:"},
        {15, 9, kGerman, "Ausgang"},
        {15, 10, kSpanish, "Archivo de 'Timer' : T"},
        {15, 15, kEnglish, "Extrenal Output"},
        {15, 21, kGerman, "E-mail absenden"},
        {16, 0, kEnglish, "SONG"},
        {16, 11, kGerman, "FTP "},
        {16, 13, kSpanish, "RESET"},
        {17, 0, kFrench, "Activer"},
        {17, 3, kSpanish, "Entradas:"},
        {17, 13, kSpanish, "Title : "},
        {18, 0, kSpanish, "Seleccionar el directorio de destino donde se exportará el fichero 'horal.hls' "},
        {18, 1, kGerman, "Wahl des Speicherstelleordners"},
    };
    // Whole strings are compared, so a trimmed space or a corrected spelling fails.
    for (const Case &c : cases)
        EXPECT_EQ(T(c.table, c.row, c.language), u8(c.text)) << c.table << "/" << c.row << "/" << int(c.language);
}

namespace {
// The table of a row enum and how many rows its names cover (the last name + 1).
template <text::TableRow Row>
std::pair<int, int> named(Row last)
{
    // tableOf gives the table a row enum belongs to. The last value plus one equals that table's
    // row count only if the enum starts at 0 without gaps.
    return {int(tableOf(last)), int(last) + 1};
}
} // namespace

TEST(LanguageTables, EveryRowHasAName)
{
    // There are seventeen enums here, one for each table except table 12.
    const std::pair<int, int> named_[] = {
        named(text::Hint::MoveProgramDown),   named(text::Properties::Cancel), named(text::FileMenu::Import),
        named(text::EditMenu::MoveProgramDown), named(text::LinkMenu::Receive), named(text::OptionsMenu::Ethernet),
        named(text::LanguageMenu::German),    named(text::HelpMenu::SupportMail), named(text::About::Website),
        named(text::Phrase::StartAt),         named(text::DayName::Sunday),    named(text::Limit::TooManyPrograms),
        named(text::Message::AskDeleteColorGroup), named(text::Action::Email), named(text::Transport::Reset),
        named(text::Panel::Title),            named(text::DirectoryChoice::Title),
    };
    std::set<int> tables;
    for (const auto &[table, rows] : named_) {
        EXPECT_EQ(rows, TableRows(table)) << "table " << table;
        tables.insert(table);
    }
    // Table 12 is named by LinkResult, in the link library.
    tables.insert(12);
    // The 17 tables here plus table 12 reach 18 only if no two enums name the same table, so each
    // table has exactly one name.
    EXPECT_EQ(int(tables.size()), kTableCount);
}

TEST(LanguageTables, NamesReachTheirRows)
{
    struct Case {
        QString text;
        const char *expected;
    };
    // Each named row must reach the text stored at that row.
    const Case cases[] = {
        {T(text::Panel::Clock, kEnglish), "Clock :"},
        {T(text::Panel::Title, kSpanish), "Title : "},
        {T(text::Message::ImportDone, kEnglish), "Import from 'horal.hls' file OK"},
        {T(text::Message::AskDeleteColorGroup, kEnglish), "Do you want to delete all programs that have the specified color?"},
        {T(text::Properties::Ok, kEnglish), "Ok"},
        {T(text::DayName::Sunday, kEnglish), "Sunday"},
        {T(text::Action::OutputPrefix, kGerman), "Ausgang"},
        {T(text::Transport::FtpPrefix, kGerman), "FTP "},
        {T(text::DirectoryChoice::Title, kGerman), "Wahl des Speicherstelleordners"},
        {T(text::Limit::TooManyPrograms, kEnglish), "You cannot create more than 255 programs!"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, u8(c.expected));
}
