/*
 * Turns marked-up text into runs of styled text in three passes. Tokenize cuts the source into
 * plain pieces and well-formed tags, PairTags marks the tags that have a matching partner, and
 * Parse walks the tokens with a stack of styles. Whatever fails along the way keeps its source
 * text and ends up in the output as ordinary characters. Tokens refer to the caller's text, while
 * the finished runs own their strings.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace pairwell::platform {

namespace {

enum class TagKind { Color, Size, Bold };

// raw is a view into the text given to Tokenize, so a token must not outlive that text. color and
// size are filled in for opening tags of their kind.
struct Token {
    std::string_view raw; // the source text of the token
    bool isTag = false;
    bool closing = false;
    bool paired = false;
    TagKind kind = TagKind::Color;
    Color color;
    float size = 0.0f;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes off one pair of matching quotes. A lone quote or an unmatched one sets ok to false, which
// tells it apart from an empty value.
std::string_view Unquote(std::string_view v, bool& ok)
{
    ok = true;
    if (!v.empty() && (v.front() == '\'' || v.front() == '"')) {
        if (v.size() < 2 || v.back() != v.front()) {
            ok = false;
            return {};
        }
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<Color> ParseColor(std::string_view v)
{
    // The length covers '#' plus 6 or 8 digits. Checking it first makes front() valid and keeps
    // the value within 32 bits.
    if (v.size() != 7 && v.size() != 9)
        return std::nullopt;
    if (v.front() != '#')
        return std::nullopt;
    std::uint32_t hex = 0;
    for (char c : v.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "1F" gives 1 * 16 + 15 = 31.
        hex = hex * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                        ? c - '0'
                                                        : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    return Color::FromHex(hex, v.size() == 9);
}

// Accepts plain decimals such as "24" or "12.5". Signs, exponents, a second dot, a dot at either
// end and zero are refused, so the result is above zero.
std::optional<float> ParseSize(std::string_view v)
{
    if (v.empty() || v.size() > 8)
        return std::nullopt;
    bool dot = false;
    for (char c : v) {
        if (c == '.' && !dot) {
            dot = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    if (v.front() == '.' || v.back() == '.')
        return std::nullopt;
    // strtof needs a terminated string, which a view does not promise, hence the copy.
    const float size = std::strtof(std::string(v).c_str(), nullptr);
    if (size <= 0.0f)
        return std::nullopt;
    return size;
}

// A tag at the start of text ("<...>"), or nothing when it is not a well-formed tag.
std::optional<Token> ReadTag(std::string_view text)
{
    // Callers pass text that starts with '<', so end is at least 1 and the substr below cannot
    // wrap round.
    const size_t end = text.find('>');
    if (end == std::string_view::npos)
        return std::nullopt;
    Token t;
    t.raw = text.substr(0, end + 1);
    t.isTag = true;
    std::string_view body = text.substr(1, end - 1);
    // In "a <b <b>x" the first '<' would reach as far as the second tag's '>'. Refusing it lets
    // the scan go on and find the real tag inside.
    if (body.find('<') != std::string_view::npos)
        return std::nullopt;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    // Without '=' eq is npos and the name is the whole body.
    const std::string_view name = body.substr(0, eq);
    if (EqualsIgnoreCase(name, "b")) {
        t.kind = TagKind::Bold;
        return eq == std::string_view::npos ? std::optional<Token>(t) : std::nullopt;
    }
    if (EqualsIgnoreCase(name, "color"))
        t.kind = TagKind::Color;
    else if (EqualsIgnoreCase(name, "size"))
        t.kind = TagKind::Size;
    else
        return std::nullopt;
    // A closing tag carries no value, so "</size=20>" is refused here, before any value is read.
    if (t.closing)
        return eq == std::string_view::npos ? std::optional<Token>(t) : std::nullopt;
    if (eq == std::string_view::npos)
        return std::nullopt;
    bool ok = false;
    const std::string_view value = Unquote(body.substr(eq + 1), ok);
    if (!ok)
        return std::nullopt;
    if (t.kind == TagKind::Color) {
        auto c = ParseColor(value);
        if (!c)
            return std::nullopt;
        t.color = *c;
    } else {
        auto s = ParseSize(value);
        if (!s)
            return std::nullopt;
        t.size = *s;
    }
    return t;
}

std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    size_t textStart = 0;
    size_t i = 0;
    // Emits the plain text collected since the last tag, if there is any, so "a<b>c" becomes "a",
    // "<b>", "c" without empty tokens.
    auto flushText = [&](size_t upTo) {
        if (upTo > textStart)
            tokens.push_back(Token{text.substr(textStart, upTo - textStart), false, false, false, TagKind::Color, {}, 0.0f});
    };
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text.substr(i))) {
                flushText(i);
                tokens.push_back(*tag);
                i += tag->raw.size();
                textStart = i;
                continue;
            }
        }
        // A '<' that starts no valid tag is passed over like any other character and stays in the
        // pending text.
        ++i;
    }
    flushText(text.size());
    return tokens;
}

// Matches each closing tag against the innermost open one alone. In "<b><size=20>x</b>" the </b>
// meets size on top of the stack, so nothing pairs and the whole text stays literal. Paired tags
// are therefore properly nested, which Parse relies on.
void PairTags(std::vector<Token>& tokens)
{
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.isTag)
            continue;
        if (!t.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].paired = true;
            t.paired = true;
            open.pop_back();
        }
    }
}

} // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text)
{
    std::vector<Token> tokens = Tokenize(text);
    PairTags(tokens);
    std::vector<Run> runs;
    // The base style at the bottom is never popped, because each paired closing tag follows the
    // paired opening tag that pushed its style.
    std::vector<Style> stack{Style{}};
    auto append = [&](std::string_view s) {
        if (s.empty())
            return;
        // Joining equal neighbours keeps adjacent runs different in style: "a<b></b>c" gives the
        // single run "ac".
        if (!runs.empty() && runs.back().style == stack.back())
            runs.back().text.append(s);
        else
            runs.push_back(Run{std::string(s), stack.back()});
    };
    for (const Token& t : tokens) {
        if (!t.isTag || !t.paired) {
            append(t.raw);
            continue;
        }
        if (t.closing) {
            stack.pop_back();
            continue;
        }
        // Starts from the enclosing style, so a colour inside bold text stays bold.
        Style s = stack.back();
        switch (t.kind) {
        case TagKind::Color: s.color = t.color; break;
        case TagKind::Size: s.size = t.size; break;
        case TagKind::Bold: s.bold = true; break;
        }
        stack.push_back(s);
    }
    return runs;
}

// Goes through Parse, so tags that would be shown literally are kept here too.
std::string RichText::Strip(std::string_view text)
{
    std::string plain;
    for (const Run& run : Parse(text))
        plain += run.text;
    return plain;
}

} // namespace pairwell::platform
