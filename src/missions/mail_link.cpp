// Writes a mailto link as RFC 6068 describes it.
#include "missions/mail_link.h"

#include <fmt/core.h>

namespace {

// Builds a mailto link by percent-encoding the address, subject and body byte by byte, then
// joining them.
bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text, std::string_view alsoPlain = {}) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c) || alsoPlain.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // The cast keeps a byte above 0x7F from counting as negative where char is signed: "é" in
      // UTF-8 gives %C3%A9, and a space gives %20.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
  return fmt::format("mailto:{}?subject={}&body={}", PercentEncoded(address, "@"), PercentEncoded(subject),
                     PercentEncoded(body));
}
