#pragma once
// Reads an RTF template of the merge engine into a tree of nodes: RTF text
// kept as it is, and the tags written between "[[" and "]]" (docs/rtf-merge-tags.md).
// A word processor may split a tag with formatting groups and control words;
// the reader reads the tag's characters through them and keeps that
// formatting right after the tag, so the groups stay balanced. A band or a
// condition must open and close in the same group, since its content is
// repeated or left out whole.

#include "app/MessageId.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumivara {

// A failed merge: its text is ready for the user.
class MergeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error for a tag: the message, the tag as written and its line.
MergeError templateTagError(MessageId message, std::string_view tag, int line);

struct FieldReference {
    std::string dataset;
    std::string field;
};

struct TagArgument {
    enum class Kind { Text, Number, Field };
    Kind kind = Kind::Text;
    std::string text; // the quoted text or the number as written
    FieldReference field;
};

struct TemplateNode {
    enum class Kind { Raw, Field, Call, Band, Condition };
    Kind kind = Kind::Raw;
    std::string raw;    // Raw: RTF to copy
    std::string tag;    // the tag's text, for messages
    int line = 0;       // the tag's line in the template
    FieldReference field; // Field, Band (dataset only), Condition
    std::string format;   // Field: "", "0.00", "#,##0.00", "currency", "date", "datetime"
    std::string function; // Call
    std::vector<TagArgument> arguments;
    // Condition: [not] field [op operand]; an empty op tests the field's truth.
    bool negate = false;
    std::string op;
    TagArgument operand;
    std::vector<TemplateNode> body;
    std::vector<TemplateNode> elseBody;
};

// Throws MergeError (message 93000 and the tag) for an unreadable tag or a
// band or condition left open, closed twice or crossing a group.
std::vector<TemplateNode> parseRtfTemplate(std::string_view rtf);

} // namespace lumivara
