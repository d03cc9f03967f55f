#pragma once

#include "tests/support/textfit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace vex::test {

// Two sibling controls a window lays over each other on purpose, by
// objectName; "*" stands for any sibling. The reason is for the reader.
struct AllowedStack
{
    QString first;
    QString second;
    const char *reason;
};

namespace layoutfit_detail {

inline QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Qt's own inner parts (a spin box's edit, a tab widget's page stack) are
// the control they belong to, not controls of the window.
inline bool isInnerPart(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

inline bool stackAllowed(const QWidget *a, const QWidget *b, const QList<AllowedStack> &stacks)
{
    auto fits = [](const QString &pattern, const QWidget *w) {
        return pattern == QLatin1String("*") || pattern == w->objectName();
    };
    return std::any_of(stacks.begin(), stacks.end(), [&](const AllowedStack &s) {
        return (fits(s.first, a) && fits(s.second, b)) || (fits(s.first, b) && fits(s.second, a));
    });
}

// The caption as painted: an ampersand marks a mnemonic and takes no room.
inline QString paintedCaption(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    out.remove(QLatin1Char('&'));
    out.replace(QChar(0xE000), QLatin1Char('&'));
    return out;
}

inline int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

inline QString labelFault(const QLabel *l)
{
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
        return {};
    if (l->wordWrap()) {
        if (l->heightForWidth(l->width()) > l->height())
            return QStringLiteral("label %1 \"%2\" needs %3 px of height, has %4")
                .arg(nameOf(l), l->text()).arg(l->heightForWidth(l->width())).arg(l->height());
        return {};
    }
    // A framed label with no indent of its own keeps half an x clear.
    int indent = l->indent();
    if (indent < 0)
        indent = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int room = l->contentsRect().width() - 2 * std::max(0, l->margin()) - indent;
    const int need = widestLine(l->fontMetrics(), l->text());
    if (need > room)
        return QStringLiteral("label %1 \"%2\" needs %3 px, has %4").arg(nameOf(l), l->text()).arg(need).arg(room);
    return {};
}

inline QString buttonFault(const QAbstractButton *b)
{
    const QString caption = paintedCaption(b->text());
    if (caption.isEmpty())
        return {};
    QStyle::SubElement contents;
    if (qobject_cast<const QPushButton *>(b))
        contents = QStyle::SE_PushButtonContents;
    else if (qobject_cast<const QCheckBox *>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        contents = QStyle::SE_RadioButtonContents;
    else
        return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(b)) {
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
    }
    int room = b->style()->subElementRect(contents, &opt, b).width();
    if (!b->icon().isNull() && contents == QStyle::SE_PushButtonContents)
        room -= b->iconSize().width() + 4;
    // The settings centre's long options wrap their captions onto further
    // lines: those need the height of their lines instead.
    if (b->inherits("WrappingCheckBox")) {
        const int lines = b->fontMetrics()
                              .boundingRect(QRect(0, 0, room, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, caption)
                              .height();
        if (lines > b->height())
            return QStringLiteral("%1 \"%2\" needs %3 px of height, has %4")
                .arg(nameOf(b), caption).arg(lines).arg(b->height());
        return {};
    }
    const int need = widestLine(b->fontMetrics(), caption);
    if (need > room)
        return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(nameOf(b), caption).arg(need).arg(room);
    return {};
}

inline QString groupBoxFault(const QGroupBox *g)
{
    const QString caption = paintedCaption(g->title());
    if (caption.isEmpty())
        return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    // The style places the title; Fusion, the programs' style, paints it
    // bold, so that is the width it needs within the box.
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    QFont bold = g->font();
    bold.setBold(true);
    const int need = QFontMetrics(bold).horizontalAdvance(caption);
    const int room = g->width() - std::max(label.left(), 0);
    if (need > room)
        return QStringLiteral("group box %1 \"%2\" needs %3 px, has %4").arg(nameOf(g), caption).arg(need).arg(room);
    return {};
}

inline QStringList tabFaults(const QTabBar *bar)
{
    QStringList faults;
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString caption = paintedCaption(bar->tabText(i));
        const QRect tab = bar->tabRect(i);
        const int need = bar->fontMetrics().horizontalAdvance(caption) + space;
        if (tab.width() < need)
            faults << QStringLiteral("tab \"%1\" of %2 needs %3 px, has %4")
                          .arg(caption, nameOf(bar)).arg(need).arg(tab.width());
        if (!bar->rect().contains(tab) || tab.right() >= bar->parentWidget()->width())
            faults << QStringLiteral("tab \"%1\" of %2 runs past its strip").arg(caption, nameOf(bar));
    }
    return faults;
}

inline QString spinBoxFault(const QAbstractSpinBox *s)
{
    // The size hint is the width the style gives the longest value the
    // box can hold, with its buttons and frame.
    if (s->sizeHint().width() > s->width())
        return QStringLiteral("spin box %1 needs %2 px, has %3").arg(nameOf(s)).arg(s->sizeHint().width()).arg(s->width());
    return {};
}

inline QStringList controlFaults(QWidget *w)
{
    QStringList faults;
    auto add = [&faults](const QString &f) {
        if (!f.isEmpty())
            faults << f;
    };
    if (auto *l = qobject_cast<QLabel *>(w))
        add(labelFault(l));
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        add(buttonFault(b));
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        add(groupBoxFault(g));
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        add(spinBoxFault(s));
    else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->text().isEmpty() && e->echoMode() == QLineEdit::Normal)
        if (const QString f = lineEditClipping(e); !f.isEmpty())
            faults << nameOf(e) + QLatin1Char(' ') + f;
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        faults << tabFaults(tabs->tabBar());
    else if (auto *bar = qobject_cast<QTabBar *>(w); bar && !qobject_cast<QTabWidget *>(bar->parentWidget()))
        faults << tabFaults(bar);
    return faults;
}

inline void walk(QWidget *parent, const QList<AllowedStack> &stacks, QStringList &faults)
{
    // Only what lies inside the parent is seen: a control moved past its
    // parent's edge to put it away overlaps nothing and shows no text.
    QList<QPair<QWidget *, QRect>> shown;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        const QRect seen = w->geometry() & parent->rect();
        if (seen.isEmpty())
            continue;
        if (isInnerPart(w)) {
            walk(w, stacks, faults);
            continue;
        }
        shown << qMakePair(w, seen);
        faults << controlFaults(w);
        walk(w, stacks, faults);
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects(shown[j].second) && !stackAllowed(shown[i].first, shown[j].first, stacks))
                faults << QStringLiteral("%1 and %2 overlap in %3")
                              .arg(nameOf(shown[i].first), nameOf(shown[j].first), nameOf(parent));
}

} // namespace layoutfit_detail

// What does not fit in a shown window: every visible control's text wider
// than the room its style leaves it, every tab caption cut short, and every
// two sibling controls that overlap without being named in stacks. Tabs are
// visited page by page and the window is left on the page it showed. Empty
// when everything fits.
inline QStringList layoutFaults(QWidget *window, const QList<AllowedStack> &stacks = {})
{
    QStringList faults;
    QList<QPair<QTabWidget *, int>> tabWidgets;
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        tabWidgets << qMakePair(t, t->currentIndex());
    layoutfit_detail::walk(window, stacks, faults);
    for (const auto &[tabs, shown] : tabWidgets) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabVisible(i) || !tabs->isVisible())
                continue;
            tabs->setCurrentIndex(i);
            QStringList page;
            layoutfit_detail::walk(tabs->widget(i)->parentWidget(), stacks, page);
            for (const QString &f : page)
                faults << QStringLiteral("on tab \"%1\": %2").arg(tabs->tabText(i), f);
        }
        tabs->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace vex::test
