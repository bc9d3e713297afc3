// The C.UTF-8 locale made the thread's own while a test needs it, so that
// wcwidth and the character classes give what a UTF-8 terminal has.
#pragma once

#include <clocale>

namespace rovnice {

// The locale while it lives, where the system has it (there() tells).
class InUtf8Locale {
  public:
    InUtf8Locale() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
    {
        if (locale_ != nullptr) {
            previous_ = uselocale(locale_);
        }
    }
    ~InUtf8Locale()
    {
        if (locale_ != nullptr) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    InUtf8Locale(const InUtf8Locale&) = delete;
    InUtf8Locale& operator=(const InUtf8Locale&) = delete;
    InUtf8Locale(InUtf8Locale&&) = delete;
    InUtf8Locale& operator=(InUtf8Locale&&) = delete;

    [[nodiscard]] bool there() const { return locale_ != nullptr; }

  private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

} // namespace rovnice
