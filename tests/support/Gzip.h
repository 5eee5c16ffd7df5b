#pragma once
// Compresses text as gzip writes it, for logs that logrotate has compressed.
#include <string>

std::string Gzip(const std::string& text);
