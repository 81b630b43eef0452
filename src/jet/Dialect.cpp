#include "jet/Dialect.h"

#include <vector>

namespace jet {

namespace {

enum class TokenKind { Space, TextLiteral, Plus, Semicolon, OpenParen, CloseParen, Word, Other };

struct Token {
    TokenKind kind;
    qsizetype start;
    qsizetype length;
};

// Splits a statement into tokens, keeping every character (comments count as blanks).
std::vector<Token> tokenize(const QString& text) {
    std::vector<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto until = [&](qsizetype from, QChar close) {
        qsizetype j = from + 1;
        while (j < n && text[j] != close)
            ++j;
        return j < n ? j + 1 : n;
    };
    while (i < n) {
        const QChar c = text[i];
        qsizetype end = i + 1;
        TokenKind kind = TokenKind::Other;
        if (c.isSpace()) {
            while (end < n && text[end].isSpace())
                ++end;
            kind = TokenKind::Space;
        } else if (c == u'\'') {
            // '' inside a literal is a quote, not its end
            end = i + 1;
            while (end < n) {
                if (text[end] == u'\'') {
                    if (end + 1 < n && text[end + 1] == u'\'') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            kind = TokenKind::TextLiteral;
        } else if (c == u'"') {
            end = until(i, u'"');
        } else if (c == u'[') {
            end = until(i, u']');
            kind = TokenKind::Word;
        } else if (c == u'`') {
            end = until(i, u'`');
            kind = TokenKind::Word;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (end < n && text[end] != u'\n')
                ++end;
            kind = TokenKind::Space;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(QStringLiteral("*/"), i + 2);
            end = close < 0 ? n : close + 2;
            kind = TokenKind::Space;
        } else if (c == u'+') {
            kind = TokenKind::Plus;
        } else if (c == u';') {
            kind = TokenKind::Semicolon;
        } else if (c == u'(') {
            kind = TokenKind::OpenParen;
        } else if (c == u')') {
            kind = TokenKind::CloseParen;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u':' || c == u'$' ||
                   c == u'@') {
            while (end < n && (text[end].isLetterOrNumber() || text[end] == u'_' ||
                               text[end] == u'.' || text[end] == u'$'))
                ++end;
            kind = TokenKind::Word;
        }
        tokens.push_back({kind, i, end - i});
        i = end;
    }
    return tokens;
}

bool isWord(const QString& text, const Token& token, QLatin1StringView word) {
    return token.kind == TokenKind::Word &&
           QStringView(text).mid(token.start, token.length).compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

AdaptedStatement AdaptStatement(const QString& jetText) {
    const std::vector<Token> tokens = tokenize(jetText);
    const auto neighbour = [&](std::size_t index, int step) -> const Token* {
        for (auto j = static_cast<std::ptrdiff_t>(index) + step;
             j >= 0 && j < static_cast<std::ptrdiff_t>(tokens.size()); j += step)
            if (tokens[static_cast<std::size_t>(j)].kind != TokenKind::Space)
                return &tokens[static_cast<std::size_t>(j)];
        return nullptr;
    };

    // The last token that is not blank: a final ';' is dropped.
    std::ptrdiff_t last = static_cast<std::ptrdiff_t>(tokens.size()) - 1;
    while (last >= 0 && tokens[static_cast<std::size_t>(last)].kind == TokenKind::Space)
        --last;
    const bool dropSemicolon =
        last >= 0 && tokens[static_cast<std::size_t>(last)].kind == TokenKind::Semicolon;

    AdaptedStatement adapted;
    int depth = 0;
    bool topLevelUnion = false;
    bool orderAfterUnion = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (dropSemicolon && static_cast<std::ptrdiff_t>(i) == last)
            continue;
        if (token.kind == TokenKind::OpenParen)
            ++depth;
        else if (token.kind == TokenKind::CloseParen)
            --depth;
        if (depth == 0 && isWord(jetText, token, QLatin1StringView("UNION"))) {
            // UNION ALL keeps its rows as the selections give them; only UNION sorts.
            const Token* next = neighbour(i, +1);
            if (next == nullptr || !isWord(jetText, *next, QLatin1StringView("ALL")))
                topLevelUnion = true;
            orderAfterUnion = false;
        } else if (depth == 0 && topLevelUnion &&
                   isWord(jetText, token, QLatin1StringView("ORDER"))) {
            orderAfterUnion = true;
        }
        if (token.kind == TokenKind::Plus) {
            const Token* before = neighbour(i, -1);
            const Token* after = neighbour(i, +1);
            if ((before != nullptr && before->kind == TokenKind::TextLiteral) ||
                (after != nullptr && after->kind == TokenKind::TextLiteral)) {
                adapted.text += QStringLiteral("||");
                continue;
            }
        }
        adapted.text += QStringView(jetText).mid(token.start, token.length);
    }
    adapted.needsUnionOrder = topLevelUnion && !orderAfterUnion;
    return adapted;
}

} // namespace jet
