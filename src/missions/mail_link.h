// Links that open a new mail.
#pragma once

#include <string>
#include <string_view>

// Every part is percent-encoded, so that none can add a field or a recipient.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);
