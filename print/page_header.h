#pragma once
// The header of a page: the page number and the vendor's address at the
// right, the title at the left (style 0) or centred in bold 11 points.
#include <string>

#include "print/print_context.h"

namespace tv {

constexpr const char* kVendorAddress = "www.tirvano.com.br";

// Style 7 prints in 7 points instead of 9 and then counts as style 0. With
// pages numbered, numberBelow 0 puts "  -  N" after the address and 1 puts
// "N" under it. Returns the y below the header; the context's font is
// selected again afterwards.
int PageHeader(PrintContext& ctx, int x, int y, const std::string& title, int style,
               int numberBelow);

}  // namespace tv
