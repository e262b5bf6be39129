#include "text/Language.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>

namespace horalis {
namespace {

// Windows language identifiers, whole: a sub-language that is not listed
// (French of Monaco, Spanish of the United States...) falls back to English,
// as the program has always done on Windows.
constexpr std::array<quint16, 5> kGermanIds = {0x0407, 0x0807, 0x0C07, 0x1007, 0x1407};
constexpr std::array<quint16, 11> kEnglishIds = {0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809,
                                                 0x1C09, 0x2009, 0x2409, 0x2809, 0x2C09};
constexpr std::array<quint16, 5> kFrenchIds = {0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C};

template <std::size_t N>
constexpr bool contains(const std::array<quint16, N> &ids, quint16 id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

constexpr bool isListedSpanish(quint16 id)
{
    // 0x040A, 0x080A ... 0x500A: the twenty Spanish sub-languages.
    return (id & 0x03FF) == 0x000A && id >= 0x040A && id <= 0x500A;
}

struct LocaleId {
    const char *name; // language, or language_TERRITORY
    quint16 id;
};

// Locale names as Qt and glibc spell them, with the identifier Windows gives
// the same user. A bare language stands for its main country. Countries
// that Windows gives an identifier of their own outside the recognised lists
// (Monaco, Senegal, the United States for Spanish...) keep it, so those users
// see the same language as on Windows.
constexpr LocaleId kLocaleIds[] = {
    {"de", 0x0407}, {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007},
    {"de_LI", 0x1407},

    {"en", 0x0409}, {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009},
    {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_JM", 0x2009}, {"en_029", 0x2409},
    {"en_BZ", 0x2809}, {"en_TT", 0x2C09}, {"en_ZW", 0x3009}, {"en_PH", 0x3409}, {"en_IN", 0x4009},
    {"en_MY", 0x4409}, {"en_SG", 0x4809},

    {"es", 0x0C0A}, {"es_ES_tradnl", 0x040A}, {"es_MX", 0x080A}, {"es_ES", 0x0C0A},
    {"es_GT", 0x100A}, {"es_CR", 0x140A}, {"es_PA", 0x180A}, {"es_DO", 0x1C0A}, {"es_VE", 0x200A},
    {"es_CO", 0x240A}, {"es_PE", 0x280A}, {"es_AR", 0x2C0A}, {"es_EC", 0x300A}, {"es_CL", 0x340A},
    {"es_UY", 0x380A}, {"es_PY", 0x3C0A}, {"es_BO", 0x400A}, {"es_SV", 0x440A}, {"es_HN", 0x480A},
    {"es_NI", 0x4C0A}, {"es_PR", 0x500A}, {"es_US", 0x540A}, {"es_419", 0x580A},

    {"fr", 0x040C}, {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C},
    {"fr_LU", 0x140C}, {"fr_MC", 0x180C}, {"fr_RE", 0x200C}, {"fr_CD", 0x240C}, {"fr_SN", 0x280C},
    {"fr_CM", 0x2C0C}, {"fr_CI", 0x300C}, {"fr_ML", 0x340C}, {"fr_MA", 0x380C}, {"fr_HT", 0x3C0C},

    {"it", 0x0410}, {"it_IT", 0x0410}, {"it_CH", 0x0810},
    {"nl", 0x0413}, {"nl_NL", 0x0413}, {"nl_BE", 0x0813},
    {"pt", 0x0816}, {"pt_BR", 0x0416}, {"pt_PT", 0x0816},
    {"ca", 0x0403}, {"ca_ES", 0x0403},
    {"da", 0x0406}, {"da_DK", 0x0406},
    {"nb", 0x0414}, {"nb_NO", 0x0414},
    {"sv", 0x041D}, {"sv_SE", 0x041D},
    {"fi", 0x040B}, {"fi_FI", 0x040B},
    {"pl", 0x0415}, {"pl_PL", 0x0415},
    {"ru", 0x0419}, {"ru_RU", 0x0419},
    {"ja", 0x0411}, {"ja_JP", 0x0411},
    {"zh", 0x0804}, {"zh_CN", 0x0804}, {"zh_TW", 0x0404},
};

const QHash<QString, quint16> &localeIds()
{
    static const QHash<QString, quint16> table = [] {
        QHash<QString, quint16> h;
        for (const LocaleId &entry : kLocaleIds)
            h.insert(QString::fromLatin1(entry.name), entry.id);
        return h;
    }();
    return table;
}

bool isTerritory(const QString &part)
{
    const bool letters = part.size() == 2 && part[0].isLetter() && part[1].isLetter();
    const bool digits = part.size() == 3 && part[0].isDigit() && part[1].isDigit() && part[2].isDigit();
    return letters || digits;
}

} // namespace

Language DefaultLanguage(quint16 languageId)
{
    if (contains(kGermanIds, languageId))
        return kGerman;
    if (contains(kEnglishIds, languageId))
        return kEnglish;
    if (isListedSpanish(languageId))
        return kSpanish;
    if (contains(kFrenchIds, languageId))
        return kFrench;
    return kEnglish;
}

quint16 LanguageIdForLocale(const QString &localeName)
{
    // "fr_CH.UTF-8@euro" -> "fr", "CH"; "zh-Hans-CN" -> "zh", "CN".
    QString name = localeName.trimmed();
    name.truncate(name.indexOf(QLatin1Char('@')) < 0 ? name.size() : name.indexOf(QLatin1Char('@')));
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return 0;

    const QString language = parts.first().toLower();
    QString territory;
    bool traditionalSort = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (territory.isEmpty() && isTerritory(parts[i]))
            territory = parts[i].toUpper();
        else if (parts[i].compare(QLatin1String("tradnl"), Qt::CaseInsensitive) == 0)
            traditionalSort = true;
    }

    QString key = territory.isEmpty() ? language : language + QLatin1Char('_') + territory;
    if (traditionalSort)
        key += QLatin1String("_tradnl");
    const auto &ids = localeIds();
    const auto found = ids.constFind(key);
    if (found != ids.constEnd())
        return *found;
    // A country this table does not know: the language's main identifier,
    // so a German speaker in Belgium still gets German. Unknown languages
    // (and "C") have none and end up in English.
    return ids.value(language, 0);
}

QString LanguageName(Language language)
{
    switch (language) {
    case kFrench:
        return QStringLiteral("French");
    case kSpanish:
        return QStringLiteral("Spanish");
    case kGerman:
        return QStringLiteral("German");
    default:
        return QStringLiteral("English");
    }
}

Language LanguageFromName(const QString &name)
{
    if (name == QLatin1String("French"))
        return kFrench;
    if (name == QLatin1String("Spanish"))
        return kSpanish;
    if (name == QLatin1String("German"))
        return kGerman;
    return kEnglish;
}

} // namespace horalis
