// The text side of dates: writing by pattern and reading back.
#include "base/Error.h"
#include "base/time/Clock.h"
#include "base/time/DateTime.h"
#include "base/time/PatternLiteral.h"
#include "base/time/TimeZone.h"

#include <fmt/format.h>

#include <array>

namespace Orrin {

namespace {

// Indexed by the number of `DateTime::dayOfWeek()`, so Sunday must stay first here and in the
// abbreviations. The reader compares its index with the same number.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};
// Month n stands at index n - 1, here and in the abbreviations.
constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> MonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Each letter here needs its case in `StandardPattern`; one without it would make
// `GetDateTimeFormats` throw.
constexpr std::string_view StandardLetters = "dDfFgGmMoOrRstTuUyY";

// Does not return, so callers need no exit of their own after it.
[[noreturn]] void BadFormat(std::string_view format, std::string_view problem) {
    Throw(ErrorKind::Format, fmt::format("date format \"{}\": {}", format, problem));
}

// The pattern behind a standard letter; `utc` is set for the forms that show UTC.
std::string_view StandardPattern(char letter, bool& utc) {
    utc = false;
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            utc = true;
            // GMT has to be quoted, because a bare M would stand for the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            utc = true;
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            utc = true;
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            // An empty pattern marks an unknown letter: `ToString` throws on it, `ReadExact`
            // returns false.
            return {};
    }
}

// Counts the equal characters from `i` on, at least 1; `i` must lie inside the pattern. "yyyy-MM"
// gives 4 at index 0 and 2 at index 5.
std::size_t RunLength(std::string_view format, std::size_t i) {
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == format[i]) {
        ++run;
    }
    return run;
}

// The width is a minimum: 5 in width 2 becomes "05", while 2024 in width 3 keeps all four digits.
std::string Padded(std::int64_t value, std::size_t width) {
    return fmt::format("{:0{}}", value, width);
}

// An offset of minus 210 minutes becomes "-3", "-03" or "-03:30" for a run of 1, 2 or more; the
// two short forms drop the minutes.
std::string OffsetText(TimeSpan offset, std::size_t run) {
    std::int64_t minutes = offset.ticks() / TimeSpan::TicksPerMinute;
    // The sign is taken first and kept apart, because minus 30 minutes has 0 whole hours and would
    // lose it in the division.
    char sign = minutes < 0 ? '-' : '+';
    minutes = std::abs(minutes);
    if (run == 1) {
        return fmt::format("{}{}", sign, minutes / 60);
    }
    if (run == 2) {
        return fmt::format("{}{:02}", sign, minutes / 60);
    }
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// A date that is not UTC is taken as a reading of the local clock, even when its kind is not Local
// either.
TimeSpan LocalOffset(const DateTime& date) {
    if (date.kind() == DateTimeKind::Utc) {
        return TimeSpan();
    }
    return Clock::Zone().OffsetForLocal(date.ticks());
}

// Each round handles one literal or one run of equal characters and moves `i` past it. Standard
// letters have been swapped for their patterns before this point, so the letters met here are
// custom ones.
std::string Write(const DateTime& date, std::string_view format) {
    std::string out;
    int year = date.year();
    std::int64_t fraction = date.ticks() % TimeSpan::TicksPerSecond;
    for (std::size_t i = 0; i < format.size();) {
        if (AppendPatternLiteral(format, i, out, "date")) {
            continue;
        }
        char c = format[i];
        std::size_t run = RunLength(format, i);
        switch (c) {
            case 'y':
                if (run <= 2) {
                    // The year 2005 gives "5" for y and "05" for yy. From three letters on the
                    // century stays and the run is the least width, so yyyyy gives "02005".
                    out += run == 1 ? std::to_string(year % 100) : Padded(year % 100, 2);
                } else {
                    out += Padded(year, run);
                }
                break;
            case 'M':
                if (run <= 2) {
                    out += Padded(date.month(), run);
                } else {
                    out += (run == 3 ? MonthAbbreviations : MonthNames)[date.month() - 1];
                }
                break;
            case 'd':
                if (run <= 2) {
                    out += Padded(date.day(), run);
                } else {
                    auto day = static_cast<std::size_t>(date.dayOfWeek());
                    out += run == 3 ? DayAbbreviations[day] : DayNames[day];
                }
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1. A run longer than two writes
                // the same as two, here and for H, m and s.
                out += Padded(date.hour() % 12 == 0 ? 12 : date.hour() % 12,
                              std::min<std::size_t>(run, 2));
                break;
            case 'H':
                out += Padded(date.hour(), std::min<std::size_t>(run, 2));
                break;
            case 'm':
                out += Padded(date.minute(), std::min<std::size_t>(run, 2));
                break;
            case 's':
                out += Padded(date.second(), std::min<std::size_t>(run, 2));
                break;
            case 'f':
            case 'F': {
                if (run > 7) {
                    BadFormat(format, fmt::format("more than 7 '{}'", c));
                }
                // Padding to seven digits first keeps the leading zeros, and the cut does not
                // round: 1234567 ticks under fff give "123", 50000 ticks give "005".
                std::string digits = Padded(fraction, 7).substr(0, run);
                if (c == 'F') {
                    // F also drops trailing zeros: 1200000 ticks under FFF give "120", then "12".
                    // When no digit is left, a dot just written goes too, so "ss.FFF" on a whole
                    // second ends after the seconds.
                    std::size_t last = digits.find_last_not_of('0');
                    digits.resize(last == std::string::npos ? 0 : last + 1);
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't': {
                // Midnight, hour 0, is AM and noon, hour 12, is PM.
                std::string_view mark = date.hour() < 12 ? "AM" : "PM";
                out += run == 1 ? mark.substr(0, 1) : mark;
                break;
            }
            case 'z':
                out += OffsetText(LocalOffset(date), run);
                break;
            case 'K':
                // K is repeated rather than widened: "KK" writes the mark twice. A date that is
                // neither UTC nor local adds nothing.
                for (std::size_t k = 0; k < run; ++k) {
                    if (date.kind() == DateTimeKind::Utc) {
                        out += 'Z';
                    } else if (date.kind() == DateTimeKind::Local) {
                        out += OffsetText(LocalOffset(date), 3);
                    }
                }
                break;
            case 'g':
                out += "A.D.";
                break;
            case '%':
                // A '%' only lets a single letter be a custom pattern: "%d" is the day number,
                // where "d" alone is the standard short date. It writes nothing itself, and the
                // next round reads the letter behind it.
                if (i + 1 < format.size() && format[i + 1] == '%') {
                    BadFormat(format, "'%%'");
                }
                i += 1;
                continue;
            default:
                // Separators and letters without a meaning are copied as they are, the whole run
                // at once.
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

// Reading ------------------------------------------------------------------------------------

struct Fields {
    // Fields that the text does not give keep these defaults, so reading only "14:07" yields that
    // time on the first day of year 1.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;  // ticks
    int meridiem = -1;          // 0 AM, 1 PM, -1 none
    bool hour12 = false;
    // Index into the day names, or -1 when none was read. It only checks the finished date and
    // never chooses the day.
    int weekday = -1;
    bool hasOffset = false;
    TimeSpan offset;
    // Set when the zone was written as Z, which lets the z pattern tell that from a numeric
    // offset.
    bool utc = false;
};

// A cursor that moves forward over text it does not own. `Take`, `Word` and `Name` leave the
// position alone when they fail, but the digit readers and `Offset` may have used up characters by
// then.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    bool Take(char c) {
        // `Peek` gives '\0' at the end, which a text may also contain, so the end is tested as
        // well.
        if (Peek() != c || AtEnd()) {
            return false;
        }
        ++m_pos;
        return true;
    }
    bool Digits(std::size_t least, std::size_t most, int& value) {
        std::int64_t wide = 0;
        std::size_t count = 0;
        bool ok = DigitsInto(least, most, wide, count);
        value = static_cast<int>(wide);
        return ok;
    }
    // Takes digits greedily but stops at `most`, which is how "yyyyMMdd" splits "20240305" into
    // 2024, 03 and 05. `value` and `count` are set even on failure; fraction readers need `count`
    // to scale what they got.
    bool DigitsInto(std::size_t least, std::size_t most, std::int64_t& value, std::size_t& count) {
        count = 0;
        value = 0;
        while (count < most && !AtEnd() && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++m_pos;
            ++count;
        }
        return count >= least;
    }
    // Takes the longest name of the list that the text starts with, ignoring case.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        int found = -1;
        std::size_t best = 0;
        for (std::size_t k = 0; k < N; ++k) {
            std::string_view name = names[k];
            // The length test comes first, since a shorter piece of text would be read past its
            // end by `SameIgnoringCase`.
            if (name.size() > best && m_text.size() - m_pos >= name.size() &&
                SameIgnoringCase(m_text.substr(m_pos, name.size()), name)) {
                found = static_cast<int>(k);
                best = name.size();
            }
        }
        // With no match `best` is still 0, so the position stays and -1 is returned.
        m_pos += best;
        return found;
    }
    // Does not look at what follows: `Word("A")` on "AM" succeeds and leaves the M.
    bool Word(std::string_view word) {
        if (m_text.size() - m_pos >= word.size() &&
            SameIgnoringCase(m_text.substr(m_pos, word.size()), word)) {
            m_pos += word.size();
            return true;
        }
        return false;
    }
    void SkipSpaces() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) {
            ++m_pos;
        }
    }
    // Reads Z, or a sign with one or two hour digits and optional ":mm". "+0530" stops after 05
    // and leaves "30" for whatever reads next. `fields` changes only on success.
    bool Offset(Fields& fields) {
        if (Take('Z') || Take('z')) {
            fields.hasOffset = true;
            fields.utc = true;
            fields.offset = TimeSpan();
            return true;
        }
        char sign = Peek();
        if (sign != '+' && sign != '-') {
            return false;
        }
        ++m_pos;
        int hours = 0;
        int minutes = 0;
        if (!Digits(1, 2, hours) || hours > 14) {
            return false;
        }
        if (Take(':')) {
            if (!Digits(2, 2, minutes) || minutes > 59) {
                return false;
            }
        }
        fields.hasOffset = true;
        fields.offset = TimeSpan(hours, minutes, 0);
        // The sign covers hours and minutes together, so "-03:30" is minus 210 minutes.
        if (sign == '-') {
            fields.offset = -fields.offset;
        }
        return true;
    }

private:
    // Compares over the length of `a`; `b` must be at least as long.
    static bool SameIgnoringCase(std::string_view a, std::string_view b) {
        for (std::size_t k = 0; k < a.size(); ++k) {
            // `std::tolower` is undefined for negative values, so bytes above 127 must go through
            // unsigned char.
            if (std::tolower(static_cast<unsigned char>(a[k])) !=
                std::tolower(static_cast<unsigned char>(b[k]))) {
                return false;
            }
        }
        return true;
    }

    std::string_view m_text;
    // Stays at or below `m_text.size()`, which the length subtractions in `Name` and `Word` rely
    // on to not wrap around.
    std::size_t m_pos = 0;
};

// Takes 0 to 99: 29 becomes 2029 and 30 becomes 1930.
int FullYear(int twoDigits) {
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}

// Turns the collected fields into a date, or returns false and leaves `result` alone. The readers
// check digit counts and leave the ranges of date and clock fields to this function.
bool Build(const Fields& f, DateTime& result) {
    int hour = f.hour;
    if (f.hour12 || f.meridiem >= 0) {
        // Beside an AM or PM mark the hour may be at most 12, so "14 PM" is refused. 12 AM becomes
        // 0, 12 PM stays 12 and 1 PM becomes 13.
        if (f.meridiem >= 0 && (hour < 0 || hour > 12)) {
            return false;
        }
        if (f.meridiem == 0 && hour == 12) {
            hour = 0;
        } else if (f.meridiem == 1 && hour < 12) {
            hour += 12;
        }
    }
    // Year and month are tested first, so `DaysInMonth` is asked only about a real month. Hour,
    // minute and second need no lower bound, because the reader takes no sign for them.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || hour > 23 || f.minute > 59 ||
        f.second > 59) {
        return false;
    }
    DateTime date(f.year, f.month, f.day, hour, f.minute, f.second);
    date = date.AddTicks(f.fraction);
    // The weekday must fit the date as written, so it is checked before the move to local time,
    // which can change the day.
    if (f.weekday >= 0 && static_cast<int>(date.dayOfWeek()) != f.weekday) {
        return false;
    }
    if (f.hasOffset) {
        // Local time minus offset is UTC: 14:00 at +02:00 is 12:00. Near the first or last day of
        // the calendar this can leave the valid range, hence the check before a date is built.
        std::int64_t utc = date.ticks() - f.offset.ticks();
        if (utc < 0 || utc > DateTime::MaxTicks) {
            return false;
        }
        // Text with a zone, Z included, comes back as the same instant on the local clock. Without
        // one, the clock time stays as written.
        date = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    result = date;
    return true;
}

// The counterpart of `Write`: it walks the pattern in the same runs but matches the text against
// them. A broken pattern returns false here, where writing would throw.
bool ReadExact(std::string_view text, std::string_view format, DateTime& result) {
    if (format.size() == 1) {
        bool utc = false;
        // The UTC flag is not used when reading. The Z of "u" and the GMT of "r" are quoted
        // literals, so they must be present but do not shift the time.
        std::string_view pattern = StandardPattern(format[0], utc);
        if (pattern.empty()) {
            return false;
        }
        format = pattern;
    }
    Reader in(text);
    Fields f;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t run = RunLength(format, i);
        int value = 0;
        bool ok = true;
        switch (c) {
            case 'y':
                if (run == 1) {
                    ok = in.Digits(1, 2, value);
                    f.year = FullYear(value);
                } else if (run == 2) {
                    ok = in.Digits(2, 2, value);
                    f.year = FullYear(value);
                } else {
                    // yyy takes 3 or 4 digits, yyyy exactly 4 and yyyyy 4 or 5.
                    ok = in.Digits(std::min<std::size_t>(run, 4), std::max<std::size_t>(run, 4),
                                   value);
                    f.year = value;
                }
                break;
            case 'M':
                if (run <= 2) {
                    // M takes one or two digits and MM exactly two; d and dd work the same way
                    // below.
                    ok = in.Digits(run, 2, value);
                    f.month = value;
                } else {
                    int index = run == 3 ? in.Name(MonthAbbreviations) : in.Name(MonthNames);
                    ok = index >= 0;
                    // A failed lookup makes this month 0, but `ok` is false then and the function
                    // returns before `Build` sees it.
                    f.month = index + 1;
                }
                break;
            case 'd':
                if (run <= 2) {
                    ok = in.Digits(run, 2, value);
                    f.day = value;
                } else {
                    f.weekday = run == 3 ? in.Name(DayAbbreviations) : in.Name(DayNames);
                    ok = f.weekday >= 0;
                }
                break;
            case 'h':
            case 'H':
                // Up to 23 is still possible here, for h as for H; `Build` narrows the hour once
                // it knows whether a mark was read.
                ok = in.Digits(std::min<std::size_t>(run, 2), 2, value);
                f.hour = value;
                f.hour12 = f.hour12 || c == 'h';
                break;
            case 'm':
                ok = in.Digits(std::min<std::size_t>(run, 2), 2, value);
                f.minute = value;
                break;
            case 's':
                ok = in.Digits(std::min<std::size_t>(run, 2), 2, value);
                f.second = value;
                break;
            case 'f':
            case 'F': {
                if (run > 7) {
                    return false;
                }
                std::int64_t digits = 0;
                std::size_t count = 0;
                // f wants exactly as many digits as letters; F takes any number up to that, even
                // none.
                ok = in.DigitsInto(c == 'f' ? run : 0, run, digits, count);
                // Scales to seven digits, so "25" becomes 2500000 ticks and not 25.
                for (std::size_t k = count; k < 7; ++k) {
                    digits *= 10;
                }
                f.fraction = digits;
                break;
            }
            case 't':
                if (run == 1) {
                    if (in.Word("A")) {
                        f.meridiem = 0;
                    } else if (in.Word("P")) {
                        f.meridiem = 1;
                    } else {
                        ok = false;
                    }
                } else if (in.Word("AM")) {
                    f.meridiem = 0;
                } else if (in.Word("PM")) {
                    f.meridiem = 1;
                } else {
                    ok = false;
                }
                break;
            case 'z':
                // z wants a signed number, so a Z in the text is refused.
                ok = in.Offset(f) && !f.utc;
                break;
            case 'K':
                // The result is not tested because the mark may be absent: `Write` puts none for a
                // date that is neither UTC nor local.
                in.Offset(f);
                break;
            case 'g':
                ok = in.Word("A.D.") || in.Word("AD");
                break;
            case '\'':
            case '"': {
                std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                // Literals match character by character with case, unlike names and AM or PM.
                for (char literal : format.substr(i + 1, close - i - 1)) {
                    ok = ok && in.Take(literal);
                }
                if (!ok) {
                    return false;
                }
                // The quote has moved `i` by its own length, so adding `run` below must be
                // skipped; the escape and '%' do the same.
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size() || !in.Take(format[i + 1])) {
                    return false;
                }
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                // Separators must match exactly, blanks included: two in the pattern need two in
                // the text.
                for (std::size_t k = 0; k < run; ++k) {
                    ok = ok && in.Take(c);
                }
                break;
        }
        if (!ok) {
            return false;
        }
        i += run;
    }
    // Leftover text is a mismatch, even trailing blanks.
    return in.AtEnd() && Build(f, result);
}

// Reads year-month-day or month-day-year with an optional time, AM or PM mark and zone. The length
// of the first number decides the order.
bool ReadCommon(std::string_view text, DateTime& result) {
    Reader in(text);
    Fields f;
    in.SkipSpaces();
    int first = 0;
    int second = 0;
    int third = 0;
    std::size_t digits = 0;
    // `Digits` does not tell how many digits it took, so they are counted here on the raw text.
    // The same blanks are skipped as in `SkipSpaces`, so both start at one place.
    std::size_t start = text.find_first_not_of(" \t");
    while (start != std::string_view::npos && start + digits < text.size() &&
           text[start + digits] >= '0' && text[start + digits] <= '9') {
        ++digits;
    }
    if (!in.Digits(1, 4, first)) {
        return false;
    }
    char separator = in.Peek();
    if (separator != '-' && separator != '/' && separator != '.') {
        return false;
    }
    in.Take(separator);
    // Both separators must be the same character: "2024-03/05" is refused.
    if (!in.Digits(1, 2, second) || !in.Take(separator) || !in.Digits(1, 4, third)) {
        return false;
    }
    // Four leading digits mean the year, so "2024-3-5" and "3/5/2024" are both the fifth of March.
    if (digits == 4) {
        f.year = first;
        f.month = second;
        f.day = third;
    } else {
        f.month = first;
        f.day = second;
        f.year = third;
    }
    // A T makes the time compulsory, so "2024-03-05T" alone fails. Without it, a digit after the
    // blanks starts the time.
    bool time = in.Take('T');
    in.SkipSpaces();
    if (!in.AtEnd() && in.Peek() >= '0' && in.Peek() <= '9') {
        time = true;
    }
    if (time) {
        // Hour and minute go together; seconds may follow, and a fraction only after seconds.
        if (!in.Digits(1, 2, f.hour) || !in.Take(':') || !in.Digits(1, 2, f.minute)) {
            return false;
        }
        if (in.Take(':')) {
            if (!in.Digits(1, 2, f.second)) {
                return false;
            }
            if (in.Take('.')) {
                std::int64_t fraction = 0;
                std::size_t count = 0;
                // An eighth digit is not rounded away: it stays unread and fails the end test
                // below.
                if (!in.DigitsInto(1, 7, fraction, count)) {
                    return false;
                }
                for (std::size_t k = count; k < 7; ++k) {
                    fraction *= 10;
                }
                f.fraction = fraction;
            }
        }
        in.SkipSpaces();
        if (in.Word("AM")) {
            f.meridiem = 0;
        } else if (in.Word("PM")) {
            f.meridiem = 1;
        }
        in.SkipSpaces();
        in.Offset(f);
    }
    in.SkipSpaces();
    return in.AtEnd() && Build(f, result);
}

}  // namespace

std::string DateTime::ToString() const {
    return Write(*this, "MM/dd/yyyy HH:mm:ss");
}

// An empty format means the default, one character a standard format, and anything longer a custom
// pattern.
std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) {
        return ToString();
    }
    if (format.size() == 1) {
        bool utc = false;
        std::string_view pattern = StandardPattern(format[0], utc);
        if (pattern.empty()) {
            BadFormat(format, "unknown standard format");
        }
        // Only a local date is converted for the UTC forms; one that is neither local nor UTC is
        // shown with its own clock time.
        DateTime shown = utc && m_kind == DateTimeKind::Local ? ToUniversalTime() : *this;
        return Write(shown, pattern);
    }
    return Write(*this, format);
}

std::vector<std::string> DateTime::GetDateTimeFormats() const {
    std::vector<std::string> out;
    for (char letter : StandardLetters) {
        // The view points at the loop variable, which is enough because the returned string has
        // its own storage.
        out.push_back(ToString(std::string_view(&letter, 1)));
    }
    return out;
}

// Returns false for an empty format, which has no default when reading, and leaves `result`
// unchanged on a mismatch.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    return !format.empty() && ReadExact(text, format, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime result;
    if (!TryParseExact(text, format, result)) {
        Throw(ErrorKind::Format,
              fmt::format("\"{}\" does not match the date format \"{}\"", text, format));
    }
    return result;
}

// On false `result` keeps its old value.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    return ReadCommon(text, result);
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result)) {
        Throw(ErrorKind::Format, fmt::format("\"{}\" is not a date", text));
    }
    return result;
}

}  // namespace Orrin
