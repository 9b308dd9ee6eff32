/*
 * Parses an RTF template into the tree of merge nodes. RtfLexer cuts the RTF into text tokens (a
 * plain character, an escaped brace or backslash, or a \'hh byte decoded to UTF-8) and markup
 * tokens (braces, control words with any \bin data, line breaks, whole {\* } groups), each with
 * its source span. TemplateBuilder copies spans into raw nodes until "[[". It then reads the tag
 * from its text tokens alone, parses it in readTag with TagReader, and nests bands and conditions
 * through a stack of open containers. Else and end tags must stand at the RTF group depth where
 * their container opened; errors are MergeErrors naming the tag and its line.
 */
#include "reports/RtfTemplate.h"

#include "app/Messages.h"
#include "app/TextOps.h"
#include "reports/ReportText.h"

#include <cctype>
#include <cstdlib>

namespace lumivara {

MergeError templateTagError(MessageId message, std::string_view tag, int line) {
    // The text reads as the message, the tag in double brackets, then message 93004 with the line
    // number.
    return MergeError(msg(message) + " [[" + std::string(tag) + "]] (" + msg(93004_msg) + " " +
                      std::to_string(line) + ")");
}

namespace {

// One piece of the template: a character of the text, or markup (a group
// brace, a control word, a line break of the file, an ignorable group).
struct Token {
    enum class Kind { Text, Markup, End };
    Kind kind = Kind::End;
    // The token's span in the source, copied into raw nodes as it stands.
    std::size_t begin = 0, end = 0;
    std::string text; // Text: the character in UTF-8
    // +1 for "{", -1 for "}" and 0 otherwise; a skipped {\* } group counts 0, as it is taken
    // whole.
    int depthChange = 0;
};

class RtfLexer {
public:
    explicit RtfLexer(std::string_view rtf) : rtf_(rtf) {}

    std::size_t position() const { return pos_; }
    int line() const { return line_; }

    Token next() {
        Token token;
        token.begin = pos_;
        if (pos_ >= rtf_.size())
            return token;
        const char c = rtf_[pos_];
        token.kind = Token::Kind::Markup;
        if (c == '{' && rtf_.substr(pos_, 3) == "{\\*") {
            skipGroup();
        } else if (c == '{' || c == '}') {
            token.depthChange = c == '{' ? 1 : -1;
            ++pos_;
        } else if (c == '\n' || c == '\r') {
            // Only LF counts a line, so a CRLF pair counts once.
            line_ += c == '\n';
            ++pos_;
        } else if (c == '\\') {
            readControl(token);
        } else {
            token.kind = Token::Kind::Text;
            token.text = std::string(1, c);
            ++pos_;
        }
        token.end = pos_;
        return token;
    }

    // The next text token, markup skipped; the lexer is left where it was.
    Token peekText() {
        // Position and line are restored; the group depth belongs to the builder, so peeking never
        // moves it.
        const std::size_t pos = pos_;
        const int line = line_;
        Token token = next();
        while (token.kind == Token::Kind::Markup)
            token = next();
        pos_ = pos;
        line_ = line;
        return token;
    }

private:
    void readControl(Token& token) {
        ++pos_;
        if (pos_ >= rtf_.size())
            return;
        const char c = rtf_[pos_];
        // \'hh needs two hex digits inside the input; otherwise the apostrophe is taken as a
        // control symbol.
        if (c == '\'' && pos_ + 2 < rtf_.size() && std::isxdigit(static_cast<unsigned char>(rtf_[pos_ + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rtf_[pos_ + 2]))) {
            const auto byte = static_cast<unsigned char>(std::strtol(std::string(rtf_.substr(pos_ + 1, 2)).c_str(), nullptr, 16));
            token.kind = Token::Kind::Text;
            // The byte is read as Windows-1252 and kept as UTF-8, so \'e9 becomes "é" in a tag's
            // text.
            token.text = utf8Of(std::u32string(1, fromWindows1252(byte)));
            pos_ += 3;
        } else if (c == '\\' || c == '{' || c == '}') {
            token.kind = Token::Kind::Text;
            token.text = std::string(1, c);
            ++pos_;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            const std::size_t wordStart = pos_;
            while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
                ++pos_;
            const std::string_view word = rtf_.substr(wordStart, pos_ - wordStart);
            const std::size_t numberStart = pos_;
            // The parameter is an optional minus and digits; one blank after it is part of the
            // control word.
            if (pos_ < rtf_.size() && rtf_[pos_] == '-')
                ++pos_;
            while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_])))
                ++pos_;
            // Without digits the parameter reads as 0, so a bare \bin skips nothing.
            const long parameter = std::atol(std::string(rtf_.substr(numberStart, pos_ - numberStart)).c_str());
            if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
                ++pos_;
            // Binary data follows \binN: N bytes that are never syntax.
            if (word == "bin" && parameter > 0)
                pos_ = std::min(rtf_.size(), pos_ + static_cast<std::size_t>(parameter));
        } else {
            ++pos_; // a control symbol such as \~ or \-
        }
    }

    // An ignorable destination "{\* … }" is formatting as a whole.
    void skipGroup() {
        // Starts on the group's "{" at depth 0 and stops after the brace that brings it back to 0.
        // Control words go through readControl, so escaped braces and \bin data are not counted.
        // An unclosed group runs to the end of the input.
        int depth = 0;
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '\\') {
                Token ignored;
                readControl(ignored);
                continue;
            }
            line_ += c == '\n';
            ++pos_;
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                return;
        }
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

bool isIdentifierCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads the parts of a tag's text: identifiers, quoted texts, numbers and
// punctuation. Throws the unreadable-tag error.
class TagReader {
public:
    TagReader(std::string_view text, int line) : text_(text), line_(line) {}

    // Every reading error names the whole tag text.
    [[noreturn]] void fail() const { throw templateTagError(93000_msg, text_, line_); }

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ >= text_.size();
    }
    bool accept(std::string_view symbol) {
        skipBlanks();
        if (text_.substr(pos_, symbol.size()) != symbol)
            return false;
        pos_ += symbol.size();
        return true;
    }
    void expect(std::string_view symbol) {
        if (!accept(symbol))
            fail();
    }
    std::string identifier() {
        skipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isIdentifierCharacter(text_[pos_]))
            ++pos_;
        // An identifier is letters, digits and underscores; it may not be empty or start with a
        // digit.
        if (pos_ == start || std::isdigit(static_cast<unsigned char>(text_[start])))
            fail();
        return std::string(text_.substr(start, pos_ - start));
    }
    // A keyword followed by a blank or the end, without regard to case.
    bool acceptKeyword(std::string_view keyword) {
        skipBlanks();
        const std::size_t end = pos_ + keyword.size();
        // The boundary test keeps "band" from matching "banding.x", and "end" from matching
        // "endif".
        if (!equalsIgnoreCase(text_.substr(pos_, keyword.size()), keyword) ||
            (end < text_.size() && isIdentifierCharacter(text_[end])))
            return false;
        pos_ = end;
        return true;
    }
    FieldReference fieldReference() {
        FieldReference reference;
        reference.dataset = identifier();
        expect(".");
        reference.field = identifier();
        return reference;
    }
    TagArgument argument() {
        skipBlanks();
        TagArgument argument;
        if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
            // Quoted text runs to the next quote of the same kind; there is no escape, so a text
            // cannot hold its own quote.
            const char quote = text_[pos_++];
            const std::size_t close = text_.find(quote, pos_);
            if (close == std::string_view::npos)
                fail();
            argument.text = std::string(text_.substr(pos_, close - pos_));
            pos_ = close + 1;
        } else if (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-')) {
            argument.kind = TagArgument::Kind::Number;
            const std::size_t start = pos_++;
            while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
                ++pos_;
            argument.text = std::string(text_.substr(start, pos_ - start));
        } else {
            argument.kind = TagArgument::Kind::Field;
            argument.field = fieldReference();
        }
        return argument;
    }
    std::string rest() {
        skipBlanks();
        std::string rest(text_.substr(pos_));
        pos_ = text_.size();
        return trimSpaces(rest);
    }
    // Looks at the next character without taking it.
    char peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

private:
    std::string_view text_;
    int line_;
    std::size_t pos_ = 0;
};

bool isKnownFormat(std::string_view format) {
    // Empty means no format; the three named formats are accepted as they are.
    if (format.empty() || format == "currency" || format == "date" || format == "datetime")
        return true;
    // Number patterns: "0", "0.0", "0.00", … with an optional "#,##" grouping in front.
    std::string_view digits = format;
    // For "#,##0.00", dropping 4 characters leaves "0.00", the leading 0 goes, and ".00" passes as
    // a point followed only by zeros. "0." fails because a point needs a digit after it.
    if (digits.substr(0, 5) == "#,##0")
        digits.remove_prefix(4);
    if (digits.empty() || digits[0] != '0')
        return false;
    digits.remove_prefix(1);
    if (digits.empty())
        return true;
    return digits[0] == '.' && digits.size() > 1 && digits.substr(1).find_first_not_of('0') == std::string_view::npos;
}

// The tag text read into a node; container ends are marked by their kind.
enum class TagKind { Value, BandStart, BandEnd, If, Else, EndIf };

// Keywords are tried before names. A Band node leaves its field name empty, and end, else and
// endif only set the kind returned, since the builder never stores their nodes.
TagKind readTag(const std::string& text, int line, TemplateNode& node) {
    node.tag = text;
    node.line = line;
    TagReader reader(text, line);
    TagKind kind = TagKind::Value;
    if (reader.acceptKeyword("band")) {
        kind = TagKind::BandStart;
        node.kind = TemplateNode::Kind::Band;
        node.field.dataset = reader.identifier();
    } else if (reader.acceptKeyword("end")) {
        kind = TagKind::BandEnd;
        node.field.dataset = reader.identifier();
    } else if (reader.acceptKeyword("endif")) {
        kind = TagKind::EndIf;
    } else if (reader.acceptKeyword("else")) {
        kind = TagKind::Else;
    } else if (reader.acceptKeyword("if")) {
        kind = TagKind::If;
        node.kind = TemplateNode::Kind::Condition;
        node.negate = reader.acceptKeyword("not");
        node.field = reader.fieldReference();
        // Two-character operators come first, so "<=" is not read as "<" followed by a stray "=".
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"})
            if (reader.accept(op)) {
                node.op = op;
                node.operand = reader.argument();
                break;
            }
    } else {
        const std::string name = reader.identifier();
        if (reader.accept("(")) {
            node.kind = TemplateNode::Kind::Call;
            node.function = name;
            // "name()" gives a call without arguments; otherwise the arguments are separated by
            // commas.
            if (!reader.accept(")")) {
                do
                    node.arguments.push_back(reader.argument());
                while (reader.accept(","));
                reader.expect(")");
            }
        } else {
            node.kind = TemplateNode::Kind::Field;
            node.field.dataset = name;
            reader.expect(".");
            node.field.field = reader.identifier();
            if (reader.accept("|"))
                node.format = reader.rest();
            // Unknown formats fail here, while the tag is read, not when the value is printed.
            if (!isKnownFormat(node.format))
                reader.fail();
        }
    }
    // Text left after a complete tag makes it unreadable: "[[if a.b c]]" fails because no operator
    // matches "c".
    if (!reader.atEnd())
        reader.fail();
    return kind;
}

// Builds the node tree while the lexer walks the template.
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::string_view rtf) : rtf_(rtf), lexer_(rtf) {}

    std::vector<TemplateNode> build() {
        std::vector<TemplateNode> root;
        std::vector<Open> open;
        // Where raw text and new nodes go: the root, or the body or else body of the innermost
        // open container.
        std::vector<TemplateNode>* target = &root;
        std::string raw;
        auto flush = [&] {
            if (!raw.empty()) {
                TemplateNode node;
                node.raw = std::move(raw);
                target->push_back(std::move(node));
                raw.clear();
            }
        };
        for (Token token = lexer_.next(); token.kind != Token::Kind::End; token = lexer_.next()) {
            depth_ += token.depthChange;
            // A tag starts at a "[" whose next text token is another "[", with markup between them
            // allowed. Every other token's source goes into the raw text unchanged.
            if (!(token.kind == Token::Kind::Text && token.text == "[" && lexer_.peekText().text == "[")) {
                raw.append(rtf_.substr(token.begin, token.end - token.begin));
                continue;
            }
            flush();
            // The line of the first "[", where the tag begins.
            const int line = lexer_.line();
            // The group depth where the tag starts, compared with the depth recorded when its
            // container opened.
            const int depthBefore = depth_;
            std::string markup;
            const std::string text = readTagText(line, markup);
            TemplateNode node;
            const TagKind kind = readTag(text, line, node);
            switch (kind) {
            case TagKind::Value:
                target->push_back(std::move(node));
                // Markup met inside a value tag starts the raw text after the value, so it stays
                // in the output.
                raw = markup;
                break;
            case TagKind::BandStart:
            case TagKind::If:
                // An opening tag's markup goes before the container, in the enclosing list.
                appendRaw(*target, markup);
                target->push_back(std::move(node));
                // The pointer into *target stays valid because that list gets no new node until
                // this container closes: target moves into the body at once.
                open.push_back({&target->back(), target, depth_, false});
                target = &target->back().body;
                break;
            case TagKind::Else:
                // else needs an open condition that is not yet in its else branch, at the same
                // group depth as the if's tag.
                if (open.empty() || open.back().node->kind != TemplateNode::Kind::Condition || open.back().inElse ||
                    depthBefore != open.back().depth)
                    throw templateTagError(93000_msg, text, line);
                // The else tag's own markup ends the then-branch; the else branch is then matched
                // against the depth after the else tag.
                appendRaw(*target, markup);
                open.back().inElse = true;
                open.back().depth = depth_;
                target = &open.back().node->elseBody;
                break;
            case TagKind::BandEnd:
            case TagKind::EndIf: {
                const bool band = kind == TagKind::BandEnd;
                // For example, in "{\b [[band x]]} [[end x]]" the band opens at depth 1 and the
                // end tag stands at depth 0, so the template is refused.
                if (open.empty() || depthBefore != open.back().depth ||
                    (open.back().node->kind == TemplateNode::Kind::Band) != band ||
                    (band && !equalsIgnoreCase(open.back().node->field.dataset, node.field.dataset)))
                    throw templateTagError(93000_msg, text, line);
                target = open.back().parent;
                open.pop_back();
                // The closing tag's markup follows the container in the enclosing list.
                raw = markup;
                break;
            }
            }
        }
        flush();
        // An unclosed container is reported at its opening tag's text and line.
        if (!open.empty())
            throw templateTagError(93000_msg, open.back().node->tag, open.back().node->line);
        return root;
    }

private:
    // One container still open: its node, the list holding it, and the depth its else or end tag
    // must stand at.
    struct Open {
        TemplateNode* node;
        std::vector<TemplateNode>* parent;
        int depth;
        bool inElse;
    };

    static void appendRaw(std::vector<TemplateNode>& target, const std::string& markup) {
        if (markup.empty())
            return;
        TemplateNode node;
        node.raw = markup;
        target.push_back(std::move(node));
    }

    // Reads from just after the first "[" to the closing "]]"; the markup met
    // on the way is returned apart. A tag is one short line of text: a "[["
    // that is not closed within it is unreadable.
    std::string readTagText(int line, std::string& markup) {
        // text grows by decoded characters; once it passes 300 bytes, or the input ends, the tag
        // is refused.
        constexpr std::size_t kLongestTag = 300;
        std::string text;
        bool opened = false;
        for (Token token = lexer_.next();; token = lexer_.next()) {
            if (token.kind == Token::Kind::End || text.size() > kLongestTag)
                throw templateTagError(93000_msg, trimSpaces(text), line);
            depth_ += token.depthChange;
            if (token.kind == Token::Kind::Markup) {
                markup.append(rtf_.substr(token.begin, token.end - token.begin));
                continue;
            }
            // The first text token is the "[" that peekText found.
            if (!opened) { // the second "["
                opened = true;
                continue;
            }
            if (token.text == "]" && lexer_.peekText().text == "]") {
                // Markup between the two "]" is kept too, and the loop stops once it has consumed
                // the second "]".
                for (token = lexer_.next(); token.kind == Token::Kind::Markup; token = lexer_.next()) {
                    depth_ += token.depthChange;
                    markup.append(rtf_.substr(token.begin, token.end - token.begin));
                }
                return trimSpaces(text);
            }
            // Only text tokens build the tag, so "[[a{\b .}b]]" reads as "a.b".
            text += token.text;
        }
    }

    std::string_view rtf_;
    RtfLexer lexer_;
    int depth_ = 0;
};

} // namespace

std::vector<TemplateNode> parseRtfTemplate(std::string_view rtf) {
    // Each call parses with a fresh builder, so depth and line start again from 0 and 1.
    return TemplateBuilder(rtf).build();
}

} // namespace lumivara
