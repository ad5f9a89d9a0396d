#include "numtext/decimal_separator.h"
#include "tests/support/separator_scope.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale.h>
#include <optional>
#include <string>

// glibc's newlocale keeps the search path it builds from LOCPATH; only these tests set LOCPATH,
// so the leak checker of sanitized builds is told to pass over it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}

namespace tavrino::numtext {
namespace {

using testing::SeparatorScope;

// Sets an environment variable for one test and puts the previous value back.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentScope() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// The locales built next to the tests: de_DE (decimal comma), ps_AF (U+066B ARABIC DECIMAL
// SEPARATOR, two bytes in UTF-8).
class ReadDecimalSeparator : public ::testing::Test {
protected:
    static bool available(const char* name) {
        locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0))
            return false;
        freelocale(locale);
        return true;
    }

    EnvironmentScope path_{"LOCPATH", TAVRINO_TEST_LOCALES};
    EnvironmentScope all_{"LC_ALL", nullptr};
    EnvironmentScope numeric_{"LC_NUMERIC", nullptr};
    EnvironmentScope lang_{"LANG", nullptr};
    SeparatorScope restore_{'.'};
};

TEST(DecimalSeparator, IsAPointUntilRead) {
    EXPECT_EQ(decimalSeparator(), '.');
}

TEST(DecimalSeparator, SetAndRead) {
    const SeparatorScope restore('.');
    setDecimalSeparator(',');
    EXPECT_EQ(decimalSeparator(), ',');
}

TEST_F(ReadDecimalSeparator, PointForTheCLocaleAndForUnknownLocales) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_XX.nothing", ""}) {
        SCOPED_TRACE(name);
        setDecimalSeparator(',');
        const EnvironmentScope all("LC_ALL", name);
        readDecimalSeparator();
        EXPECT_EQ(decimalSeparator(), '.');
    }
}

TEST_F(ReadDecimalSeparator, CommaFromEachVariableThatNamesTheLocale) {
    if (!available("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 could not be built";
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        SCOPED_TRACE(variable);
        setDecimalSeparator('.');
        const EnvironmentScope named(variable, "de_DE.UTF-8");
        readDecimalSeparator();
        EXPECT_EQ(decimalSeparator(), ',');
    }
    // LC_ALL wins over LC_NUMERIC.
    const EnvironmentScope numeric("LC_NUMERIC", "de_DE.UTF-8");
    const EnvironmentScope all("LC_ALL", "C");
    readDecimalSeparator();
    EXPECT_EQ(decimalSeparator(), '.');
}

TEST_F(ReadDecimalSeparator, PointForAMultibyteSeparator) {
    if (!available("ps_AF.UTF-8"))
        GTEST_SKIP() << "ps_AF.UTF-8 could not be built";
    setDecimalSeparator(',');
    const EnvironmentScope all("LC_ALL", "ps_AF.UTF-8");
    readDecimalSeparator();
    EXPECT_EQ(decimalSeparator(), '.');
}

TEST_F(ReadDecimalSeparator, LeavesTheProcessLocaleAlone) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const EnvironmentScope all("LC_ALL", "de_DE.UTF-8");
    readDecimalSeparator();
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

} // namespace
} // namespace tavrino::numtext
