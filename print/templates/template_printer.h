#pragma once
// The template interpreter: the item lines of a section drawn on a page of
// a print job, from the form's origin x0 and a base line, both in pixels of
// the printable area.
#include <string>
#include <vector>

#include "print/print_context.h"
#include "print/templates/template_item.h"
#include "print/templates/template_sources.h"

namespace tv {

// The text of a paragraph template: the characters as they are, and each
// "^" or "~", a source letter and a three-digit field number replaced by the
// value ("~" as money). After an upper-case source letter "L" and a
// three-digit width follow: an empty value leaves that many "_" to fill in by
// hand.
std::string ExpandParagraphTemplate(const std::string& text, const TemplateSources& s);

// The value of a "^" or "~" item: the source's field, with "~" as money
// with two decimals (empty stays empty).
std::string ItemValue(const TemplateItem& item, const TemplateSources& s);

// Draws every item line in order (figures, captions, values, paragraphs,
// face changes and base-line moves) and returns the base line after them.
int PrintTemplateItems(PrintContext& ctx, const std::vector<std::string>& lines, int x0, int base,
                       const TemplateSources& s);

}  // namespace tv
