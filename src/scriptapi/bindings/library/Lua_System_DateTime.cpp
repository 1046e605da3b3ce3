/*
 * Gives scripts the System.TimeSpan and System.DateTime classes over the native time types.
 * Methods and properties receive a box and read the value inside it, while plain dates and spans
 * used as parameters or results pass through the conversions in TimeForms.h, which unwrap
 * arguments and box results anew. Arithmetic therefore hands back a new object and leaves the
 * script's old handle as it was. Enumerations cross as whole numbers, and each class is finally
 * linked to its box type in the runtime.
 */
#include "scriptapi/bindings/library/Lua_System_DateTime.h"

#include "base/Value.h"
#include "lua/Runtime.h"
#include "scriptapi/bindings/library/TimeForms.h"

#include <cstdint>
#include <string>

namespace Dorva {

namespace {

using Orrin::DateTime;
using Orrin::DateTimeKind;
using Orrin::TimeSpan;
using DateBox = Orrin::TimeBox<DateTime>;
using SpanBox = Orrin::TimeBox<TimeSpan>;

// The type codes scripts compare against.
constexpr int kDateTimeTypeCode = 16;

// Constructors are told apart by their number of arguments, and the meaning of the first one
// shifts with it: 1, 30, 0 is one hour and thirty minutes, but 1, 30, 0, 0 is one day and thirty
// hours. A single argument is a tick count. The two op_Division entries both take two operands and
// differ in the type of the second: a span or a number. op_Multiply expects the span on the left
// and the factor on the right.
void BindTimeSpan(lua_State* L) {
    using S = SpanBox;
    // Kept in a named variable, not a temporary, because its class information is needed again
    // after the chain of registrations.
    Lua::Class<S> cls(L, "System.TimeSpan");
    // The lambdas return a bare TimeSpan, not a box; TimeForm's Push is what wraps such a value in
    // a shared box for the script.
    cls.Constructor(+[](std::int64_t ticks) { return TimeSpan(ticks); })
        .Constructor(+[](int h, int m, int s) { return TimeSpan(h, m, s); })
        .Constructor(+[](int d, int h, int m, int s) { return TimeSpan(d, h, m, s); })
        .Constructor(+[](int d, int h, int m, int s, int ms) { return TimeSpan(d, h, m, s, ms); })
        .StaticProperty(
            "Zero", +[] { return TimeSpan::Zero(); })
        .StaticProperty(
            "MaxValue", +[] { return TimeSpan::MaxValue(); })
        .StaticProperty(
            "MinValue", +[] { return TimeSpan::MinValue(); })
        .Static("FromDays", &TimeSpan::FromDays)
        .Static("FromHours", &TimeSpan::FromHours)
        .Static("FromMinutes", &TimeSpan::FromMinutes)
        .Static("FromSeconds", &TimeSpan::FromSeconds)
        .Static("FromMilliseconds", &TimeSpan::FromMilliseconds)
        .Static(
            "FromTicks", +[](std::int64_t ticks) { return TimeSpan(ticks); })
        .Property(
            "Ticks", +[](S& s) { return s.value.ticks(); })
        .Property(
            "Days", +[](S& s) { return s.value.days(); })
        .Property(
            "Hours", +[](S& s) { return s.value.hours(); })
        .Property(
            "Minutes", +[](S& s) { return s.value.minutes(); })
        .Property(
            "Seconds", +[](S& s) { return s.value.seconds(); })
        .Property(
            "Milliseconds", +[](S& s) { return s.value.milliseconds(); })
        .Property(
            "TotalDays", +[](S& s) { return s.value.totalDays(); })
        .Property(
            "TotalHours", +[](S& s) { return s.value.totalHours(); })
        .Property(
            "TotalMinutes", +[](S& s) { return s.value.totalMinutes(); })
        .Property(
            "TotalSeconds", +[](S& s) { return s.value.totalSeconds(); })
        .Property(
            "TotalMilliseconds", +[](S& s) { return s.value.totalMilliseconds(); })
        .Method(
            "Add", +[](S& s, TimeSpan other) { return s.value.Add(other); })
        .Method(
            "Subtract", +[](S& s, TimeSpan other) { return s.value.Subtract(other); })
        .Method(
            "Negate", +[](S& s) { return s.value.Negate(); })
        .Method(
            "Duration", +[](S& s) { return s.value.Duration(); })
        .Method(
            "CompareTo", +[](S& s, TimeSpan other) { return s.value.CompareTo(other); })
        .Method(
            "ToString", +[](S& s) { return s.value.ToString(); })
        .Method(
            "ToString", +[](S& s, std::string format) { return s.value.ToString(format); })
        .Operator(
            "op_Addition", +[](TimeSpan a, TimeSpan b) { return a + b; })
        .Operator(
            "op_Subtraction", +[](TimeSpan a, TimeSpan b) { return a - b; })
        .Operator(
            "op_UnaryNegation", +[](TimeSpan a) { return -a; })
        .Operator(
            "op_Multiply", +[](TimeSpan a, double factor) { return a * factor; })
        .Operator(
            "op_Division", +[](TimeSpan a, TimeSpan b) { return a / b; })
        .Operator(
            "op_Division", +[](TimeSpan a, double divisor) { return a / divisor; })
        .Operator(
            "op_Equality", +[](TimeSpan a, TimeSpan b) { return a == b; })
        .Operator(
            "op_Inequality", +[](TimeSpan a, TimeSpan b) { return a != b; })
        .Operator(
            "op_LessThan", +[](TimeSpan a, TimeSpan b) { return a < b; })
        .Operator(
            "op_LessThanOrEqual", +[](TimeSpan a, TimeSpan b) { return a <= b; })
        .Operator(
            "op_GreaterThan", +[](TimeSpan a, TimeSpan b) { return a > b; })
        .Operator(
            "op_GreaterThanOrEqual", +[](TimeSpan a, TimeSpan b) { return a >= b; });
    // Ties the C++ type of the box, not of the bare TimeSpan, to the class built above. The
    // runtime can then find the script class when all it has is a boxed object, as with a span
    // carried inside a general value.
    Lua::Runtime::Of(L).BindBoxed(typeid(S), cls.info());
}

// Packs the texts into a general list value, the form in which scripts receive lists here. When
// there are no texts, the result is an empty list, not nil.
Orrin::Value Formats(const DateTime& date) {
    auto list = std::make_shared<Orrin::ValueList>();
    for (std::string& text : date.GetDateTimeFormats()) {
        // The text is moved out of the sequence being walked, so that sequence must not be read
        // again after the loop.
        list->Add(Orrin::Value(std::move(text)));
    }
    return Orrin::Value(std::move(list));
}

// Turns a script's number into a kind of date. Only 0, 1 and 2 pass; -1 or 3 throws before the
// cast could produce a value with no enumerator. The Kind property casts the other way, so a
// number read from one date can be given straight to SpecifyKind.
DateTimeKind KindOf(int kind) {
    if (kind < 0 || kind > 2) {
        Orrin::ThrowArgumentRange("kind", "not a kind of date");
    }
    return static_cast<DateTimeKind>(kind);
}

}  // namespace

// Where two overloads take the same number of arguments, the argument type decides: Subtract and
// op_Subtraction give a span for a date and a date for a span. The methods adding days, hours,
// minutes, seconds or milliseconds take fractions, so AddDays(0.5) is valid, while months, years
// and ticks are whole numbers. Now, Today and UtcNow are bound as functions, so the clock is read
// on access and not once at registration. DayOfWeek and Kind are cast to int because scripts see
// enumerations as numbers.
void Lua_System_DateTime::reg(lua_State* L) {
    // TimeForm looks up the span class when a span is pushed or matched. TimeOfDay, Subtract and
    // the operators all depend on that lookup, so the class has to exist before a script can call
    // them.
    BindTimeSpan(L);
    using D = DateBox;
    // Named for the same reason as in BindTimeSpan: info() is read once the chain is complete.
    Lua::Class<D> cls(L, "System.DateTime");
    // The argument count selects the form: none, one tick count, three for a date, six for a date
    // with time, seven with milliseconds. Three numbers mean year, month and day here, whereas
    // System.TimeSpan reads three as hours, minutes and seconds.
    cls.Constructor(+[] { return DateTime(); })
        .Constructor(+[](std::int64_t ticks) { return DateTime(ticks); })
        .Constructor(+[](int y, int m, int d) { return DateTime(y, m, d); })
        .Constructor(
            +[](int y, int m, int d, int h, int mi, int s) { return DateTime(y, m, d, h, mi, s); })
        .Constructor(+[](int y, int m, int d, int h, int mi, int s, int ms) {
            // The seventh number is milliseconds, not ticks; ticks are accepted only by the
            // one-argument form.
            return DateTime(y, m, d, h, mi, s, ms);
        })
        .Method(
            "Add", +[](D& d, TimeSpan span) { return d.value.Add(span); })
        .Method(
            "AddDays", +[](D& d, double days) { return d.value.AddDays(days); })
        .Method(
            "AddTicks", +[](D& d, std::int64_t ticks) { return d.value.AddTicks(ticks); })
        .Method(
            "AddHours", +[](D& d, double hours) { return d.value.AddHours(hours); })
        .Method(
            "AddMilliseconds", +[](D& d, double ms) { return d.value.AddMilliseconds(ms); })
        .Method(
            "AddMinutes", +[](D& d, double minutes) { return d.value.AddMinutes(minutes); })
        .Method(
            "AddMonths", +[](D& d, int months) { return d.value.AddMonths(months); })
        .Method(
            "AddSeconds", +[](D& d, double seconds) { return d.value.AddSeconds(seconds); })
        .Method(
            "AddYears", +[](D& d, int years) { return d.value.AddYears(years); })
        .Method(
            "CompareTo", +[](D& d, DateTime other) { return d.value.CompareTo(other); })
        .Method(
            "IsDaylightSavingTime", +[](D& d) { return d.value.IsDaylightSavingTime(); })
        .Method(
            "ToBinary", +[](D& d) { return d.value.ToBinary(); })
        .Method(
            "GetDateTimeFormats", +[](D& d) { return Formats(d.value); })
        .Method(
            "GetTypeCode", +[](D&) { return kDateTimeTypeCode; })
        .Method(
            "Subtract", +[](D& d, DateTime other) { return d.value.Subtract(other); })
        .Method(
            "Subtract", +[](D& d, TimeSpan span) { return d.value.Subtract(span); })
        .Method(
            "ToFileTime", +[](D& d) { return d.value.ToFileTime(); })
        .Method(
            "ToFileTimeUtc", +[](D& d) { return d.value.ToFileTimeUtc(); })
        .Method(
            "ToLongDateString", +[](D& d) { return d.value.ToLongDateString(); })
        .Method(
            "ToLongTimeString", +[](D& d) { return d.value.ToLongTimeString(); })
        .Method(
            "ToOADate", +[](D& d) { return d.value.ToOADate(); })
        .Method(
            "ToShortDateString", +[](D& d) { return d.value.ToShortDateString(); })
        .Method(
            "ToShortTimeString", +[](D& d) { return d.value.ToShortTimeString(); })
        .Method(
            "ToLocalTime", +[](D& d) { return d.value.ToLocalTime(); })
        .Method(
            "ToUniversalTime", +[](D& d) { return d.value.ToUniversalTime(); })
        .Method(
            "ToString", +[](D& d) { return d.value.ToString(); })
        .Method(
            "ToString", +[](D& d, std::string format) { return d.value.ToString(format); })
        .Static("Compare", &DateTime::Compare)
        .Static("FromBinary", &DateTime::FromBinary)
        .Static(
            "SpecifyKind",
            +[](DateTime date, int kind) { return DateTime::SpecifyKind(date, KindOf(kind)); })
        .Static("DaysInMonth", &DateTime::DaysInMonth)
        .Static("FromFileTime", &DateTime::FromFileTime)
        .Static("FromFileTimeUtc", &DateTime::FromFileTimeUtc)
        .Static("FromOADate", &DateTime::FromOADate)
        .Static("IsLeapYear", &DateTime::IsLeapYear)
        .Static(
            "Parse", +[](std::string text) { return DateTime::Parse(text); })
        .Static(
            "ParseExact", +[](std::string text,
                              std::string format) { return DateTime::ParseExact(text, format); })
        .Static(
            "TryParse",
            +[](std::string text, Lua::Out<DateTime>& result) {
                // Two results leave this call: the returned flag tells whether the text could be
                // read, and the date travels back through the Out parameter. The native function
                // writes straight into result.value, so the wrapper copies nothing afterwards.
                return DateTime::TryParse(text, result.value);
            })
        .Static(
            "TryParseExact",
            +[](std::string text, std::string format, Lua::Out<DateTime>& result) {
                // Text comes before format, the same order as in ParseExact, and since both are
                // strings a swapped pair would still be accepted as arguments. The flag and the
                // Out date work as in TryParse.
                return DateTime::TryParseExact(text, format, result.value);
            })
        .Operator(
            "op_Addition", +[](DateTime a, TimeSpan b) { return a + b; })
        .Operator(
            "op_Subtraction", +[](DateTime a, DateTime b) { return a - b; })
        .Operator(
            "op_Subtraction", +[](DateTime a, TimeSpan b) { return a - b; })
        .Operator(
            "op_Equality", +[](DateTime a, DateTime b) { return a == b; })
        .Operator(
            "op_Inequality", +[](DateTime a, DateTime b) { return a != b; })
        .Operator(
            "op_LessThan", +[](DateTime a, DateTime b) { return a < b; })
        .Operator(
            "op_LessThanOrEqual", +[](DateTime a, DateTime b) { return a <= b; })
        .Operator(
            "op_GreaterThan", +[](DateTime a, DateTime b) { return a > b; })
        .Operator(
            "op_GreaterThanOrEqual", +[](DateTime a, DateTime b) { return a >= b; })
        .StaticProperty("MaxValue", &DateTime::MaxValue)
        .StaticProperty("MinValue", &DateTime::MinValue)
        .StaticProperty("Now", &DateTime::Now)
        .StaticProperty("Today", &DateTime::Today)
        .StaticProperty("UtcNow", &DateTime::UtcNow)
        .Property(
            "Date", +[](D& d) { return d.value.date(); })
        .Property(
            "Year", +[](D& d) { return d.value.year(); })
        .Property(
            "Month", +[](D& d) { return d.value.month(); })
        .Property(
            "Day", +[](D& d) { return d.value.day(); })
        .Property(
            "DayOfWeek", +[](D& d) { return static_cast<int>(d.value.dayOfWeek()); })
        .Property(
            "DayOfYear", +[](D& d) { return d.value.dayOfYear(); })
        .Property(
            "TimeOfDay", +[](D& d) { return d.value.timeOfDay(); })
        .Property(
            "Hour", +[](D& d) { return d.value.hour(); })
        .Property(
            "Minute", +[](D& d) { return d.value.minute(); })
        .Property(
            "Second", +[](D& d) { return d.value.second(); })
        .Property(
            "Millisecond", +[](D& d) { return d.value.millisecond(); })
        .Property(
            "Ticks", +[](D& d) { return d.value.ticks(); })
        .Property(
            "Kind", +[](D& d) { return static_cast<int>(d.value.kind()); });
    // Links the date's box type to its class, as BindTimeSpan did for spans. The two box types are
    // distinct C++ types, so each needs its own entry; without this one the runtime would have no
    // class on record for a boxed date.
    Lua::Runtime::Of(L).BindBoxed(typeid(D), cls.info());
}

}  // namespace Dorva
