// The text form of DateTime: "M/d/yyyy h:mm:ss AM/PM".
#include <cstdio>

#include "services/date_time.h"

namespace {

// Reads the text from left to right; every step fails once one has failed.
class Reader {
  public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    // A decimal number of minDigits to maxDigits digits.
    Reader& Number(int minDigits, int maxDigits, int& out) {
        out = 0;
        int digits = 0;
        // Stops after maxDigits and leaves further digits unread: in "123/" a two-digit field
        // takes 12, and the following Char('/') fails on the 3.
        while (ok_ && digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            out = out * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        ok_ = ok_ && digits >= minDigits;
        return *this;
    }
    Reader& Char(char c) {
        ok_ = ok_ && pos_ < text_.size() && text_[pos_] == c;
        // Moves on even after a failure, possibly past the end; later reads test ok_ before they
        // use pos_.
        ++pos_;
        return *this;
    }
    // "AM" or "PM"; sets pm.
    Reader& Meridiem(bool& pm) {
        const std::string_view rest = ok_ ? text_.substr(pos_) : std::string_view();
        // Compares the whole remainder, so trailing text fails too.
        pm = rest == "PM";
        ok_ = ok_ && (rest == "AM" || rest == "PM");
        pos_ = text_.size();
        return *this;
    }
    bool ok() const { return ok_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace

std::string DateTime::ToString() const {
    const int hour = Hour();
    // Hours 0 and 12 both print as 12, and 13 prints as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", Month(), Day(), Year(), hour12, Minute(),
                  Second(), hour < 12 ? "AM" : "PM");
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    bool pm = false;
    Reader reader(text);
    reader.Number(1, 2, month).Char('/').Number(1, 2, day).Char('/').Number(4, 4, year).Char(' ');
    reader.Number(1, 2, hour).Char(':').Number(2, 2, minute).Char(':').Number(2, 2, second).Char(' ');
    reader.Meridiem(pm);
    // The hour is checked here because the % 12 below would turn 0 or 13 into a valid hour.
    if (!reader.ok() || hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    return FromParts(year, month, day, hour % 12 + (pm ? 12 : 0), minute, second);
}
