/*
 * Scans an HTML page with a small tag reader and collects what its data- attributes mark: the
 * examples, the facts, and the link targets and ids, with each thing it cannot read reported into
 * a problems list. ReadMarks walks the text, passing each run of text and each tag to a Reader.
 * The Reader keeps a stack of open elements, and each element inherits its parent's state, so text
 * nested deep inside a marked part still reaches the right example or fact. Comments are skipped
 * and the bodies of style and script are jumped over. Finish checks every example and fact once
 * the whole page has been read.
 */
#include "PageExamples.h"

#include <QHash>
#include <QRegularExpression>

namespace dialogs_test {

namespace {

// One tag as ReadTag parsed it. An empty name means the text after "<" did not start with a
// letter, as in a doctype. Attribute names are lowercased, and an attribute written without a
// value, such as data-zh, is still stored, so contains() finds it.
struct Tag {
    QString name;
    bool closing = false;
    bool empty = false; // a void element, or written <x/>: nothing inside it
    QHash<QString, QString> attributes;
};

// What an open element passes on to the text inside it.
struct Open {
    QString name;
    // Index into the Reader's examples_ of the example this element lies in, or -1 outside any;
    // fact works the same way for facts_.
    int example = -1;
    bool chinese = false;
    bool arabic = false;
    bool italic = false;
    QString lang;
    int fact = -1;
    bool keyboard = false;
    bool count = false;
};

struct Marks {
    QList<PageExample> examples;
    QList<PageFact> facts;
    PageLinks links;
};

bool IsVoid(const QString &name)
{
    static const QStringList kVoid = {QStringLiteral("area"), QStringLiteral("base"), QStringLiteral("br"), QStringLiteral("col"),
        QStringLiteral("embed"), QStringLiteral("hr"), QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"), QStringLiteral("source"), QStringLiteral("track"), QStringLiteral("wbr")};
    return kVoid.contains(name);
}

Tag ReadTag(const QString &inside)
{
    // An optional "/" for a closing tag, then a name that starts with a letter, so "!DOCTYPE"
    // gives no match.
    static const QRegularExpression name(QStringLiteral(R"re(^\s*(/?)\s*([A-Za-z][A-Za-z0-9-]*))re"));
    // An attribute name, then an optional value that is double-quoted (group 2), single-quoted
    // (group 3) or bare (group 4).
    static const QRegularExpression attribute(QStringLiteral(R"re(([^\s=/>"']+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    Tag tag;
    const QRegularExpressionMatch head = name.match(inside);
    if (!head.hasMatch())
        return tag;
    tag.closing = !head.captured(1).isEmpty();
    tag.name = head.captured(2).toLower();
    // "br/" and "x /" both end in "/" once trimmed, so either spelling counts as empty.
    tag.empty = IsVoid(tag.name) || inside.trimmed().endsWith(QLatin1Char('/'));
    // Attributes are searched only after the name, so the tag's own name is never read as an
    // attribute.
    auto it = attribute.globalMatch(inside, head.capturedEnd());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The first of the three value groups that captured gives the value.
        QString value = m.captured(2);
        if (value.isNull())
            value = m.captured(3);
        if (value.isNull())
            value = m.captured(4);
        tag.attributes.insert(m.captured(1).toLower(), value.isNull() ? QString() : value);
    }
    return tag;
}

QString DecodeEntities(const QString &text, QStringList *problems, int line)
{
    // Only hex, decimal and named references closed by ";" match; any other "&" is copied through
    // as it stands.
    static const QRegularExpression entity(QStringLiteral(R"re(&(#[xX][0-9A-Fa-f]+|#[0-9]+|[A-Za-z]+);)re"));
    static const QHash<QString, QString> kNamed
        = {{QStringLiteral("nbsp"), QStringLiteral("\u00a0")}, {QStringLiteral("amp"), QStringLiteral("&")},
            {QStringLiteral("lt"), QStringLiteral("<")}, {QStringLiteral("gt"), QStringLiteral(">")},
            {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("apos"), QStringLiteral("'")}};
    QString out;
    qsizetype from = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString body = m.captured(1);
        if (body.startsWith(QLatin1Char('#'))) {
            const bool hex = body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X'));
            // For example, "&#x41;" has the body "#x41": it is hex, "41" is read in base 16 as
            // 0x41, and the output gets "A".
            const char32_t code = hex ? body.mid(2).toUInt(nullptr, 16) : body.mid(1).toUInt();
            out += QString::fromUcs4(&code, 1);
        } else if (kNamed.contains(body)) {
            out += kNamed.value(body);
        } else {
            // An unknown named entity is reported and left out of the output.
            problems->append(QStringLiteral("line %1: unknown entity &%2;").arg(line).arg(body));
        }
    }
    return out + text.mid(from);
}

// Matches the data-ex value exactly and case-sensitively; any other value is Unknown, which Finish
// reports.
PageExample::Kind KindOf(const QString &text)
{
    if (text == QLatin1String("read"))
        return PageExample::Kind::Read;
    if (text == QLatin1String("write"))
        return PageExample::Kind::Write;
    if (text == QLatin1String("both"))
        return PageExample::Kind::Both;
    if (text == QLatin1String("refused"))
        return PageExample::Kind::Refused;
    return PageExample::Kind::Unknown;
}

class Reader
{
public:
    // The bottom entry is a default Open that End never removes, because its loop stops above
    // index 0, so stack_.last() is always valid.
    Reader(QStringList *problems) : problems_(problems) { stack_.append(Open {}); }

    void Text(const QString &raw)
    {
        const Open &top = stack_.last();
        // Text counts only inside a Chinese or Arabic part; the example's other text, such as " =
        // ", is dropped.
        const bool inExample = top.example >= 0 && (top.chinese || top.arabic);
        const bool inFact = top.fact >= 0 && (top.keyboard || top.count);
        if (!inExample && !inFact)
            return;
        const QString text = DecodeEntities(raw, problems_, line_);
        if (inExample) {
            // The entry is looked up by index on every call, since examples_ grows as Start
            // appends new examples.
            PageExample &example = examples_[top.example];
            if (top.chinese)
                example.chinese += text;
            if (top.arabic)
                example.arabic += text;
        }
        if (inFact) {
            PageFact &fact = facts_[top.fact];
            if (top.keyboard)
                fact.keyboard += text;
            if (top.count)
                fact.count += text;
        }
    }

    void Start(const Tag &tag)
    {
        // Starting from a copy of the parent's state is what passes example, fact, lang and
        // italics down to nested elements.
        Open open = stack_.last();
        open.name = tag.name;
        if (tag.attributes.contains(QStringLiteral("lang")))
            open.lang = tag.attributes.value(QStringLiteral("lang"));
        // The class is split on spaces, so "zh prov" counts as prov.
        if (tag.attributes.value(QStringLiteral("class")).split(QLatin1Char(' ')).contains(QStringLiteral("prov")))
            open.italic = true;
        if (tag.attributes.contains(QStringLiteral("data-ex"))) {
            if (open.example >= 0)
                problems_->append(QStringLiteral("line %1: an example inside another one").arg(line_));
            PageExample example;
            example.kindText = tag.attributes.value(QStringLiteral("data-ex"));
            example.kind = KindOf(example.kindText);
            example.line = line_;
            open.example = int(examples_.size());
            open.chinese = open.arabic = false;
            // Marks from an outer example are cleared here. Because this runs after the class
            // check, a prov on the data-ex element itself is also cleared, so only prov on
            // elements inside the example counts.
            open.italic = false;
            examples_.append(example);
        }
        if (open.example >= 0) {
            PageExample &example = examples_[open.example];
            if (tag.attributes.contains(QStringLiteral("data-zh"))) {
                open.chinese = true;
                example.hasChinese = true;
                // The lang in force where the Chinese part opens; if there are several Chinese
                // parts, the last one decides.
                example.lang = open.lang;
            }
            if (tag.attributes.contains(QStringLiteral("data-ar"))) {
                open.arabic = true;
                example.hasArabic = true;
                example.italic = open.italic;
            }
        }
        StartFact(tag, open);
        // Link values are decoded, so "&amp;" in a URL becomes "&".
        for (const char *link : {"href", "src"}) {
            if (tag.attributes.contains(QLatin1String(link)))
                links_.targets << DecodeEntities(tag.attributes.value(QLatin1String(link)), problems_, line_);
        }
        if (tag.attributes.contains(QStringLiteral("id")))
            links_.ids << tag.attributes.value(QStringLiteral("id"));
        // An empty element gets no end tag, so pushing it would leave it open; its marks therefore
        // cover no text.
        if (!tag.empty)
            stack_.append(open);
    }

    // Closes the element and whatever was left open inside it; a stray closing tag closes nothing.
    void End(const Tag &tag)
    {
        // Searches from the top for the nearest open element of that name. For example, with
        // [root, div, span, b] open, "</span>" resizes the stack to 2, which leaves [root, div].
        for (qsizetype i = stack_.size() - 1; i > 0; --i) {
            if (stack_.at(i).name == tag.name) {
                stack_.resize(i);
                return;
            }
        }
    }

    void SetLine(int line) { line_ = line; }

    Marks Finish()
    {
        // These checks run only here, after the page is read, since a part can appear anywhere
        // before the example's end.
        CheckFacts();
        for (const PageExample &example : examples_) {
            if (example.kind == PageExample::Kind::Unknown)
                problems_->append(QStringLiteral("line %1: unknown example kind \"%2\"").arg(example.line).arg(example.kindText));
            if (!example.hasChinese)
                problems_->append(QStringLiteral("line %1: an example without a Chinese part").arg(example.line));
            // A refused example is the only kind allowed to lack an Arabic part.
            if (!example.hasArabic && example.kind != PageExample::Kind::Refused)
                problems_->append(QStringLiteral("line %1: an example without an Arabic part").arg(example.line));
        }
        return {examples_, facts_, links_};
    }

private:
    void StartFact(const Tag &tag, Open &open)
    {
        if (tag.attributes.contains(QStringLiteral("data-fact"))) {
            if (open.fact >= 0)
                problems_->append(QStringLiteral("line %1: a fact inside another one").arg(line_));
            PageFact fact;
            fact.kind = tag.attributes.value(QStringLiteral("data-fact"));
            fact.place = tag.attributes.value(QStringLiteral("data-place"));
            fact.line = line_;
            open.fact = int(facts_.size());
            open.keyboard = open.count = false;
            facts_.append(fact);
        }
        if (open.fact >= 0) {
            if (tag.attributes.contains(QStringLiteral("data-keyboard")))
                open.keyboard = true;
            if (tag.attributes.contains(QStringLiteral("data-count")))
                open.count = true;
        }
    }

    // Each kind of fact has the parts that say it.
    void CheckFacts()
    {
        for (const PageFact &fact : std::as_const(facts_)) {
            // Each kind needs its own parts: keys needs a keyboard and a count, folds needs a
            // keyboard and a place of corner or above, and both digit kinds need a count.
            const bool keys = fact.kind == QLatin1String("keys");
            const bool folds = fact.kind == QLatin1String("folds");
            const bool digits = fact.kind == QLatin1String("integer-digits") || fact.kind == QLatin1String("all-digits");
            if (!keys && !folds && !digits)
                problems_->append(QStringLiteral("line %1: unknown fact \"%2\"").arg(fact.line).arg(fact.kind));
            if ((keys || folds) && fact.keyboard.isEmpty())
                problems_->append(QStringLiteral("line %1: a fact of %2 that names no keyboard").arg(fact.line).arg(fact.kind));
            if ((keys || digits) && fact.count.isEmpty())
                problems_->append(QStringLiteral("line %1: a fact of %2 without a count").arg(fact.line).arg(fact.kind));
            if (folds && fact.place != QLatin1String("corner") && fact.place != QLatin1String("above"))
                problems_->append(QStringLiteral("line %1: a fold triangle at no known place \"%2\"").arg(fact.line).arg(fact.place));
        }
    }

    QStringList *problems_;
    QList<Open> stack_;
    QList<PageExample> examples_;
    QList<PageFact> facts_;
    PageLinks links_;
    int line_ = 1;
};

// Every mark of the page, examples and facts, in page order.
Marks ReadMarks(const QString &html, QStringList *problems)
{
    Reader reader(problems);
    int line = 1;
    qsizetype pos = 0;
    // Counts the newlines between pos and to, so line stays the line on which pos lies, and the
    // Reader is told before its next call.
    auto advance = [&](qsizetype to) {
        line += int(QStringView(html).mid(pos, to - pos).count(QLatin1Char('\n')));
        pos = to;
        reader.SetLine(line);
    };
    while (pos < html.size()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), pos);
        const qsizetype textEnd = lt < 0 ? html.size() : lt;
        // Everything up to the next "<", or up to the end of the page when there is none.
        reader.Text(html.mid(pos, textEnd - pos));
        advance(textEnd);
        if (lt < 0)
            break;
        if (QStringView(html).mid(lt).startsWith(QLatin1String("<!--"))) {
            // A comment that never closes swallows the rest of the page.
            const qsizetype end = html.indexOf(QLatin1String("-->"), lt);
            advance(end < 0 ? html.size() : end + 3);
            continue;
        }
        const qsizetype gt = html.indexOf(QLatin1Char('>'), lt);
        if (gt < 0) {
            // The scan stops here, but Finish still runs on what was read.
            problems->append(QStringLiteral("line %1: a tag that never ends").arg(line));
            break;
        }
        const Tag tag = ReadTag(html.mid(lt + 1, gt - lt - 1));
        advance(gt + 1);
        if (tag.name.isEmpty()) // <!DOCTYPE …> and the like
            continue;
        if (tag.closing) {
            reader.End(tag);
            continue;
        }
        reader.Start(tag);
        // Style sheets and scripts hold no examples, and may hold a "<".
        if (!tag.empty && (tag.name == QLatin1String("style") || tag.name == QLatin1String("script"))) {
            // The search starts after the opening tag and ignores case; it stops just before the
            // closing tag, which the next pass reads normally and which pops the element.
            const qsizetype end = html.indexOf(QStringLiteral("</") + tag.name, pos, Qt::CaseInsensitive);
            advance(end < 0 ? html.size() : end);
        }
    }
    return reader.Finish();
}

} // namespace

// Each of these runs a full scan and keeps one part of it, so problems receives every report,
// including ones about the other kinds of mark.
QList<PageExample> ReadPageExamples(const QString &html, QStringList *problems) { return ReadMarks(html, problems).examples; }

QList<PageFact> ReadPageFacts(const QString &html, QStringList *problems) { return ReadMarks(html, problems).facts; }

PageLinks ReadPageLinks(const QString &html, QStringList *problems) { return ReadMarks(html, problems).links; }

} // namespace dialogs_test
