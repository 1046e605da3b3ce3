/*
 * Checks that ExceptionTypeName turns an exception's C++ type into a dotted name, and names an
 * Orrin::Error after its kind.
 */
#include "base/Error.h"
#include "base/ExceptionName.h"

#include <gtest/gtest.h>

#include <ios>
#include <stdexcept>

namespace {

namespace Shop {
// Sits in an unnamed namespace so that its name carries the "(anonymous namespace)" part expected
// below.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace Shop

TEST(ExceptionNameTest, AnExceptionsTypeIsNamedWithItsNamespaces) {
    EXPECT_EQ(Orrin::ExceptionTypeName(std::out_of_range("x")), "std.out_of_range");
    // Demangled as "std::ios_base::failure[abi:cxx11]": the tag is not part of its name.
    EXPECT_EQ(Orrin::ExceptionTypeName(std::ios_base::failure("x")), "std.ios_base.failure");
    EXPECT_EQ(Orrin::ExceptionTypeName(Shop::Refused("x")), "(anonymous namespace).Shop.Refused");
    EXPECT_EQ(Orrin::ExceptionTypeName(Orrin::Error(Orrin::ErrorKind::ArgumentNull, "x")),
              "Orrin.ArgumentNullError");
}

}  // namespace
