#include "platform/PugiXmlCodec.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace gf {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Position {
    int line = 1;
    int column = 1;
};

// pugixml reports byte offsets; people read lines and columns. Columns count characters, not the
// bytes of a UTF-8 sequence, and the byte-order mark takes no column. Elements are asked for in document
// order, so the count goes on from the last place asked instead of from the start: a long list costs
// one pass over the text, not one per element.
class PositionCounter {
  public:
    explicit PositionCounter(std::string_view text)
        : _text(text), _start(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0) {}

    Position at(std::ptrdiff_t offset) {
        const std::size_t end = static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(_text.size())));
        if (end < _counted) {
            _counted = 0;
            _position = {};
        }
        for (std::size_t i = std::max(_counted, _start); i < end; ++i) {
            const auto byte = static_cast<unsigned char>(_text[i]);
            if (byte == '\n') {
                ++_position.line;
                _position.column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                ++_position.column;
            }
        }
        _counted = std::max(_counted, end);
        return _position;
    }

  private:
    std::string_view _text;
    std::size_t _start;
    std::size_t _counted = 0;
    Position _position;
};

std::string where(std::string_view text, std::ptrdiff_t offset) {
    const Position at = PositionCounter(text).at(offset);
    return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column) + ": ";
}

// The element's own offset points at its name; the message points at its '<'.
std::ptrdiff_t elementOffset(const pugi::xml_node& node) {
    return node.offset_debug() - 1;
}

// Walks by parent and sibling links, so a deep tree costs no stack.
std::optional<pugi::xml_node> firstTooDeep(const pugi::xml_node& root, int maxDepth) {
    pugi::xml_node node = root;
    int depth = 1;
    while (node) {
        if (node.type() == pugi::node_element && depth > maxDepth) return node;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (!node || node == root) break;
        node = node.next_sibling();
    }
    return std::nullopt;
}

// Only called on trees whose depth was checked.
XmlElement build(const pugi::xml_node& node, PositionCounter& positions) {
    XmlElement element;
    element.name = node.name();
    const Position at = positions.at(elementOffset(node));
    element.line = at.line;
    element.column = at.column;
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(build(child, positions));
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            element.text += child.value();
    }
    return element;
}

void fill(pugi::xml_node node, const XmlElement& element) {
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) fill(node.append_child(child.name.c_str()), child);
}

}  // namespace

XmlReadResult PugiXmlCodec::read(std::string_view text, int maxDepth) const {
    pugi::xml_document document;
    // As a fragment, pugixml keeps what it would otherwise drop at the top level, so that a second root or
    // stray text is refused as the error it is rather than read past.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed) return {std::nullopt, where(text, parsed.offset) + parsed.description()};
    pugi::xml_node root;
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            std::string_view value = node.value();
            if (value.find_first_not_of(" \t\r\n") != std::string_view::npos)
                return {std::nullopt, where(text, node.offset_debug()) + "text outside the root element"};
        } else if (node.type() == pugi::node_element) {
            if (root) return {std::nullopt, where(text, elementOffset(node)) + "a second root element"};
            root = node;
        }
    }
    if (!root) return {std::nullopt, where(text, 0) + "no root element"};
    if (auto deep = firstTooDeep(root, maxDepth))
        return {std::nullopt, where(text, elementOffset(*deep)) + "elements nested deeper than " +
                                  std::to_string(maxDepth)};
    PositionCounter positions(text);
    return {build(root, positions), {}};
}

std::string PugiXmlCodec::write(const XmlElement& root) const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    fill(document.append_child(root.name.c_str()), root);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return out.str();
}

}  // namespace gf
