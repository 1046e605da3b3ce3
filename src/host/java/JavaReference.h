#pragma once
// The yardstick the bridge's speed is measured against: a static call with one text written by
// hand in JNI, with its method id looked up once. Only the benchmarks use it.
#include <string>

namespace Orrin {

class JavaClass;

class JavaReference {
public:
    /// Calls the static `void method(String)` of the class `times` times with `text`.
    static void CallStaticText(const JavaClass& cls, const char* method, const std::string& text,
                               int times);
};

}  // namespace Orrin
