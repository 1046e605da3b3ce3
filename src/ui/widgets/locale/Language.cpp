/*
 * Holds one constant table of language names and their codes, handed out whole by reference or
 * searched by name. Nothing changes it after compilation, so references and views taken from it
 * stay valid for the whole run.
 */
#include "ui/widgets/locale/Language.h"

namespace Dorva {

namespace {

// The size is fixed by kCount: an entry too many does not compile, but one too few would leave a
// blank entry at the end, so change both together. The codes of English and the two Chinese
// entries are repeated as constants in the class and must match those here.
constexpr std::array<Language::Entry, Language::kCount> s_languages = {{
    {"Afrikaans", "af"},
    {"Albanian", "sq"},
    {"Arabic", "ar"},
    {"Armenian", "hy"},
    {"Azerbaijani", "az"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bengali", "bn"},
    {"Bosnian", "bs"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Cebuano", "ceb"},
    {"Chichewa", "ny"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-TW"},
    {"Croatian", "hr"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Esperanto", "eo"},
    {"Estonian", "et"},
    {"Filipino", "tl"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"Galician", "gl"},
    {"Georgian", "ka"},
    {"German", "de"},
    {"Greek", "el"},
    {"Gujarati", "gu"},
    {"HaitianCreole", "ht"},
    {"Hausa", "ha"},
    {"Hebrew", "iw"},
    {"Hindi", "hi"},
    {"Hmong", "hmn"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Igbo", "ig"},
    {"Indonesian", "id"},
    {"Irish", "ga"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Javanese", "jw"},
    {"Kannada", "kn"},
    {"Kazakh", "kk"},
    {"Khmer", "km"},
    {"Korean", "ko"},
    {"Lao", "lo"},
    {"Latin", "la"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Macedonian", "mk"},
    {"Malagasy", "mg"},
    {"Malay", "ms"},
    {"Malayalam", "ml"},
    {"Maltese", "mt"},
    {"Maori", "mi"},
    {"Marathi", "mr"},
    {"Mongolian", "mn"},
    {"Myanmar", "my"},
    {"Nepali", "ne"},
    {"Norwegian", "no"},
    {"Persian", "fa"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Punjabi", "ma"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Serbian", "sr"},
    {"Sesotho", "st"},
    {"Sinhala", "si"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Somali", "so"},
    {"Spanish", "es"},
    {"Sudanese", "su"},
    {"Swahili", "sw"},
    {"Swedish", "sv"},
    {"Tajik", "tg"},
    {"Tamil", "ta"},
    {"Telugu", "te"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Urdu", "ur"},
    {"Uzbek", "uz"},
    {"Vietnamese", "vi"},
    {"Welsh", "cy"},
    {"Yiddish", "yi"},
    {"Yoruba", "yo"},
    {"Zulu", "zu"},
}};

}  // namespace

const std::array<Language::Entry, Language::kCount>& Language::All() {
    return s_languages;
}

std::string_view Language::CodeOf(std::string_view name) {
    // A linear scan with an exact, case-sensitive match: "ChineseTraditional" gives "zh-TW", while
    // "chinesetraditional" or the code "zh-TW" itself matches nothing.
    for (const Entry& entry : s_languages) {
        if (entry.name == name) {
            // The view points at a string literal, so callers may keep it.
            return entry.code;
        }
    }
    return {};
}

}  // namespace Dorva
