/*
 * Turns GETs and form POSTs into calls of PerformTransfer, encoding form fields into one body
 * first.
 */
#include "net/web_client.h"

#include "net/web_transfer.h"

WebResponse WebClient::Get(const std::string& url, std::chrono::milliseconds timeout, size_t maxBody) {
    return PerformTransfer(url, timeout, nullptr, maxBody);
}

WebResponse WebClient::PostForm(const std::string& url, const FormFields& fields,
                                std::chrono::milliseconds timeout) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least '=', so the body is empty only before the first one.
        if (!body.empty()) body += '&';
        body += Escape(name) + '=' + Escape(value);
    }
    return PerformTransfer(url, timeout, &body, kUnlimited);
}

std::string WebClient::Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned bytes keep the shift below within 0 to 15; a space (0x20) becomes %20, and é in
    // UTF-8 becomes %C3%A9.
    for (unsigned char ch : value) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '.' || ch == '_' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}
