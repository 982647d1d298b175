#include "formats/exchange.h"
#include "core/labelrecord.h"

#include "core/choicerecord.h"
#include "core/safefile.h"
#include "core/teststate.h"
#include "core/textnum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Exchange {

std::optional<Format> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tst")
        return Format::Tst;
    if (suffix == u"xml")
        return Format::MoodleXml;
    if (suffix == u"gift" || suffix == u"txt")
        return Format::Gift;
    return std::nullopt;
}

std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The file cannot be opened: %1.").arg(file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("The file cannot be read: %1.").arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

PictureLoader filesIn(const QString &folder)
{
    return [folder](const QString &path) -> std::optional<QByteArray> {
        if (path.isEmpty() || path.contains(QChar(0)))
            return std::nullopt;
        QFile file(QDir(folder).filePath(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    };
}

QString questionName(int number)
{
    return QStringLiteral("Q%1").arg(number);
}

QString itemsName(int first, int count)
{
    if (count <= 1)
        return QStringLiteral("item %1").arg(first);
    return QStringLiteral("items %1 to %2").arg(first).arg(first + count - 1);
}

int itemCount(const Question &entry)
{
    if (!entry.keptSlots.isEmpty() || entry.kind == QuestionKind::Unreadable)
        return int(entry.keptSlots.size());
    switch (entry.kind) {
    case QuestionKind::Direct:
        return RecordSize::Direct;
    case QuestionKind::Choice:
        return RecordSize::choice(int(entry.choices.size()), entry.rightChoice >= 0);
    case QuestionKind::Labelling:
        return RecordSize::labelling(int(entry.labels.size()));
    case QuestionKind::Unreadable:
        break;
    }
    return int(entry.keptSlots.size());
}

namespace {
// Why an entry is no question, as a summary's reason.
QString unreadableReason(const Question &entry)
{
    if (entry.betweenRecords)
        return QStringLiteral("text that stands between questions");
    if (entry.problem.isEmpty())
        return QStringLiteral("not a question the test can read");
    // "The direct question is cut short..." as "the direct question is cut short...".
    QString reason = entry.problem;
    if (reason.endsWith(u'.'))
        reason.chop(1);
    if (reason.startsWith(QStringLiteral("The ")))
        reason[0] = u't';
    return reason;
}
} // namespace

void forEachQuestion(const QList<Question> &entries, QList<Note> *skipped,
                     const std::function<void(const Question &, const QString &name)> &question)
{
    int item = 1;
    int number = 0;
    for (const Question &entry : entries) {
        const int items = itemCount(entry);
        if (entry.kind != QuestionKind::Unreadable) {
            question(entry, questionName(++number));
        } else if (std::any_of(entry.keptSlots.cbegin(), entry.keptSlots.cend(),
                               [](const QString &slot) { return !slot.isEmpty(); })) {
            skipped->append({ itemsName(item, items), unreadableReason(entry) });
        }
        item += items;
    }
}

QList<LabelRecord::Label> placeLabels(const QList<QPointF> &anchors, const QStringList &texts,
                                      QSize picture)
{
    constexpr int Unbounded = std::numeric_limits<int>::max() / 4;
    const bool known = picture.isValid() && !picture.isEmpty();
    // Where boxes may go: inside the picture, below the toolbar when the
    // picture is tall enough for that.
    const int right = known ? picture.width() : Unbounded;
    const int bottom = known ? picture.height() : Unbounded;
    const int top = bottom - LabelRecord::ToolbarRows >= LabelRecord::BoxHeight
        ? LabelRecord::ToolbarRows
        : 0;
    const QRect area(QPoint(0, top), QPoint(right - 1, bottom - 1));

    QList<QRect> boxes;
    QList<LabelRecord::Label> labels;
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        const int ax = int(TextNum::roundHalfEven(anchors[i].x()));
        const int ay = int(TextNum::roundHalfEven(anchors[i].y()));
        auto boxFor = [&](int freeX, int freeY) {
            const QPoint place = LabelRecord::dragBoxPlace(freeX, freeY, ax, LabelRecord::BoxWidth,
                                                           LabelRecord::BoxHeight);
            return QRect(place, QSize(LabelRecord::BoxWidth, LabelRecord::BoxHeight));
        };
        auto clear = [&](const QRect &box) {
            if (!area.contains(box))
                return false;
            for (const QRect &other : boxes) {
                if (box.adjusted(-2, -2, 2, 2).intersects(other))
                    return false;
            }
            for (const QPointF &anchor : anchors) {
                if (box.adjusted(-3, -3, 3, 3).contains(anchor.toPoint()))
                    return false;
            }
            return true;
        };

        // The free end a little to the right of the anchor and above it,
        // then to the left, then below, then further away.
        std::optional<QPoint> chosen;
        for (int distance : { 24, 48, 96 }) {
            for (int dy : { -24, 24, 0, -48, 48 }) {
                for (int side : { 1, -1 }) {
                    const QPoint freeEnd(ax + side * distance, ay + dy);
                    if (clear(boxFor(freeEnd.x(), freeEnd.y()))) {
                        chosen = freeEnd;
                        break;
                    }
                }
                if (chosen)
                    break;
            }
            if (chosen)
                break;
        }

        LabelRecord::Label label;
        label.text = i < texts.size() ? texts[i] : QString();
        label.X2 = float(ax);
        label.Y2 = float(ay);
        QRect box;
        int freeX, freeY;
        if (chosen) {
            freeX = chosen->x();
            freeY = chosen->y();
            box = boxFor(freeX, freeY);
        } else {
            // Nowhere clear: the first place, moved inside the picture as far
            // as it goes, the line's free end moving with the box.
            const bool boxOnRight
                = ax + 24 + 1 + LabelRecord::BoxWidth <= area.right() + 1 || ax < 24;
            box = boxFor(boxOnRight ? ax + 24 : ax - 24, ay - 24);
            box.moveLeft(std::max(area.left(),
                                  std::min(box.left(), area.right() + 1 - LabelRecord::BoxWidth)));
            box.moveTop(std::max(area.top(),
                                 std::min(box.top(), area.bottom() + 1 - LabelRecord::BoxHeight)));
            const bool right = box.left() > ax;
            freeX = right ? box.left() - 1 : box.left() + LabelRecord::BoxWidth;
            freeY = box.top() + LabelRecord::BoxHeight / 2;
        }
        label.top = float(box.top());
        label.left = float(box.left());
        label.X1 = float(freeX);
        label.Y1 = float(freeY);
        boxes.append(box);
        labels.append(label);
    }
    return labels;
}

namespace {
QString pictureSuffix(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    if (bytes.startsWith("BM"))
        return QStringLiteral("bmp");
    return QString();
}
} // namespace

QString pictureFileName(const QString &name, const QByteArray &bytes)
{
    QString base = name;
    base.replace(u'\\', u'/');
    base = base.mid(base.lastIndexOf(u'/') + 1);
    base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (base.trimmed().isEmpty() || base == u"." || base == u"..")
        base = QStringLiteral("picture");
    if (QFileInfo(base).suffix().isEmpty()) {
        const QString suffix = pictureSuffix(bytes);
        if (!suffix.isEmpty())
            base += u'.' + suffix;
    }
    return base;
}

bool savePictures(ImportResult &result, const QString &folder, QStringList *created, QString *error)
{
    const QDir dir(folder);
    for (qsizetype i = 0; i < result.questions.size() && i < result.pictures.size(); ++i) {
        const Picture &picture = result.pictures[i];
        if (result.questions[i].kind != QuestionKind::Labelling || picture.bytes.isEmpty())
            continue;
        const QString name = pictureFileName(picture.fileName, picture.bytes);
        const QFileInfo info(name);
        const QString stem = info.suffix().isEmpty() ? name : info.completeBaseName();
        const QString dotSuffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        QString chosen;
        bool reuse = false;
        for (int n = 1; n <= 10000 && chosen.isEmpty(); ++n) {
            const QString candidate
                = n == 1 ? name : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(dotSuffix);
            const QString path = dir.filePath(candidate);
            if (!QFileInfo::exists(path)) {
                chosen = candidate;
            } else {
                QFile existing(path);
                if (existing.open(QIODevice::ReadOnly) && existing.size() == picture.bytes.size()
                    && existing.readAll() == picture.bytes) {
                    chosen = candidate;
                    reuse = true;
                }
            }
        }
        if (chosen.isEmpty()) {
            *error = QStringLiteral("No free name for the picture \"%1\" in %2.")
                         .arg(name, QDir::toNativeSeparators(folder));
            return false;
        }
        if (!reuse) {
            const QString path = dir.filePath(chosen);
            QString why;
            if (!SafeFile::write(path, picture.bytes, &why)) {
                *error = QStringLiteral("The picture \"%1\" cannot be written. %2")
                             .arg(QDir::toNativeSeparators(path), why);
                return false;
            }
            created->append(path);
        }
        result.questions[i].picturePath = chosen;
    }
    return true;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString shortAnswerPattern(const QString &answer)
{
    QString pattern = answer;
    return pattern.replace(u'*', QStringLiteral("\\*"));
}

std::optional<QString> shortAnswerText(const QString &pattern)
{
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\\' && i + 1 < pattern.size() && pattern[i + 1] == u'*') {
            text += u'*';
            ++i;
        } else if (pattern[i] == u'*') {
            return std::nullopt;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

bool isFullMarks(double grade)
{
    return std::abs(grade - 100.0) < 1e-4;
}

std::optional<Question> directQuestion(const QString &text, const QList<Graded> &answers,
                                       QString *skipped, QStringList *changes)
{
    const auto right = std::find_if(answers.cbegin(), answers.cend(),
                                    [](const Graded &a) { return isFullMarks(a.grade); });
    if (right == answers.cend()) {
        *skipped = QStringLiteral("no answer is worth full marks");
        return std::nullopt;
    }
    const std::optional<QString> answer = shortAnswerText(right->text);
    if (!answer) {
        *skipped = QStringLiteral("its right answer %1 uses the wildcard *, which a typed answer "
                                  "here cannot match")
                       .arg(quoted(right->text));
        return std::nullopt;
    }
    QStringList others;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it != right)
            others << quoted(it->text);
    }
    if (!others.isEmpty())
        *changes << QStringLiteral("only its first answer worth full marks is kept; left out: %1")
                        .arg(others.join(QStringLiteral(", ")));
    Question question;
    question.kind = QuestionKind::Direct;
    question.text = text;
    question.answer = TextNum::lowerCase(*answer);
    return question;
}

std::optional<Question> choiceQuestion(const QString &text, const QList<Graded> &choices,
                                       QString *skipped, QStringList *changes)
{
    if (choices.isEmpty()) {
        *skipped = QStringLiteral("a multiple-choice question without choices");
        return std::nullopt;
    }
    if (choices.size() > 12) {
        *skipped
            = QStringLiteral("%1 choices; a question here holds at most 12").arg(choices.size());
        return std::nullopt;
    }
    Question question;
    question.kind = QuestionKind::Choice;
    question.text = text;
    int full = 0;
    bool otherMarks = false;
    const QStringList markers { Marker::Right, Marker::Direct, Marker::Choice, Marker::Labelling,
                                Marker::End };
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (markers.contains(choices[i].text)) {
            *skipped = QStringLiteral("choice %1 is %2, which the test uses as a marker")
                           .arg(i + 1)
                           .arg(quoted(choices[i].text));
            return std::nullopt;
        }
        question.choices << choices[i].text;
        if (isFullMarks(choices[i].grade)) {
            ++full;
            question.rightChoice = int(i);
        } else if (choices[i].grade != 0.0) {
            otherMarks = true;
        }
    }
    if (full == 0) {
        *skipped = QStringLiteral("no choice is worth full marks");
        return std::nullopt;
    }
    if (full > 1) {
        *skipped = QStringLiteral("%1 choices are worth full marks; a question here has one right "
                                  "choice")
                       .arg(full);
        return std::nullopt;
    }
    if (otherMarks)
        *changes << QStringLiteral("the marks of its other choices (partial or negative) are not "
                                   "kept");
    return question;
}

void keepCountText(Question &question, const QString &typed)
{
    if (question.kind == QuestionKind::Choice
        && typed != TextNum::intText(int(question.choices.size()))
        && ChoiceRecord::choiceCount(typed) == question.choices.size())
        question.countText = typed;
}

QString noteLine(const Note &note)
{
    return note.name + QStringLiteral(": ") + note.reason;
}

} // namespace Exchange
