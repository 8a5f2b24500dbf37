// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
#include "ui/accessibility.h"

#include "surface/packedcolour.h"

#include "ui/histogrampanel.h"
#include "ui/lenspanel.h"
#include "ui/picturebox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextCursor>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// Helps keyboard and screen reader users work the program's windows. Colour arithmetic picks
// readable ink, and a factory given to Qt wraps the lens grid, its cells, histograms, named combo
// boxes and windows in interfaces a screen reader can walk. makeAccessible ties this together for
// one window: it installs the factory, marks the focused control, names the scroll bars and,
// except for a main window, gives focus back on hiding. Most behaviour sits in event filter
// objects parented to the widgets they serve, so they go when their parents do. The lens grid's
// key handler moves its current cell and reports it through the same table interface.
double relativeLuminance(const QColor &colour)
{
    // Undoes the sRGB curve, since luminance adds up light and not stored channel values. Channels
    // up to 10 take the straight part (10 / 255 = 0.039), the rest the power curve: 128 gives
    // about 0.216, well under half.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights sum to 1, so black gives 0 and white gives 1. Alpha plays no part.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The order of the arguments doesn't matter, as the lighter one is always divided by the darker.
// The result runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black against white; the
// added 0.05 also keeps the divisor off zero.
double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one), b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Black wins a tie. A mid grey of 128 gives 0.266 / 0.05 = 5.3 against black and 1.05 / 0.266 =
// 3.9 against white, so even there the ink is black.
QColor inkOn(const QColor &background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// The lens grid's cells one by one, as a table's cells: row and column,
// the pixel, its value before and after the run, and the mask's note.
class LensCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    LensCellAccessible(LensGrid *grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    // A cell object can outlast what it describes: the grid may be gone, hold no cells, or have a
    // smaller radius than when the cell was made. With radius 2 the side is 5, so a cell made for
    // row 6 is no longer valid. The pointer must be tested first, as the other tests go through
    // it.
    bool isValid() const override
    {
        return grid_ && row_ < 2 * grid_->radius() + 1 && column_ < 2 * grid_->radius() + 1 && !grid_->cells().empty();
    }
    // A cell is no QObject, only a place in the grid's drawing, so window and parent are reached
    // through the grid.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return QString();
        // Rows and columns count from the top left corner, while the grid looks its cells up by
        // offset from the middle one. With radius 3, column 5 and row 1 become dx 2 and dy -2.
        const int dx = column_ - grid_->radius(), dy = row_ - grid_->radius();
        const LensCell &cell = grid_->cell(dx, dy);
        // The value is the colour after the run alone, and empty when there is none; the name
        // below carries both colours.
        if (t == QAccessible::Value)
            return cell.after ? grid_->valueText(*cell.after) : QString();
        // The offset is added to the centre pixel: around (100, 50), an offset of (2, -2) names
        // pixel (102, 48).
        const QPoint at = grid_->centre() + QPoint(dx, dy);
        QStringList parts;
        parts << LensGrid::tr("Piksel (%1, %2)").arg(at.x()).arg(at.y());
        if (dx == 0 && dy == 0)
            parts << LensGrid::tr("sabitlenen piksel");
        // An outside cell has no earlier colour to read out, so beforeColour is used only in the
        // other two cases.
        switch (cell.before) {
        case LensCell::Before::Outside:
            parts << LensGrid::tr("çalışma alanının dışında");
            break;
        case LensCell::Before::NotCaptured:
            parts << LensGrid::tr("önce %1, resmin dışında").arg(grid_->valueText(cell.beforeColour));
            break;
        case LensCell::Before::Captured:
            parts << LensGrid::tr("önce %1").arg(grid_->valueText(cell.beforeColour));
            break;
        }
        parts << (cell.after ? LensGrid::tr("sonra %1").arg(grid_->valueText(*cell.after)) : LensGrid::tr("sonra yok"));
        if (cell.inReach)
            parts << LensGrid::tr("hesabın okuduğu piksel");
        // The note may be broken into lines; they are joined so that the name stays one line of
        // speech.
        if (!cell.note.isEmpty())
            parts << QString(cell.note).replace(u'\n', u' ');
        return parts.join(QStringLiteral("; "));
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // cellRect takes offsets from the middle and answers in the grid's own coordinates, but an
        // accessible rectangle must be in screen coordinates.
        const QRect r = grid_->cellRect(column_ - grid_->radius(), row_ - grid_->radius());
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.focusable = true;
        s.selectable = true;
        // current() holds the column in x and the row in y. The current cell stays selected when
        // the grid loses the keyboard, but counts as focused only while the grid has it.
        s.focused = grid_ && grid_->hasFocus() && grid_->current() == QPoint(column_, row_);
        s.selected = grid_ && grid_->current() == QPoint(column_, row_);
        s.invisible = !isValid() || !grid_->isVisible();
        return s;
    }

    // Qt asks here for the table side of a cell; without this answer the row and column methods
    // below would not be found.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Turns null by itself when the grid is destroyed, which is what isValid() relies on.
    QPointer<LensGrid> grid_;
    int row_, column_;
};

// The grid: a table of (2 radius + 1) squared cells, each made when first
// asked for and kept while the grid lives.
class LensGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit LensGridAccessible(LensGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells were registered with Qt by hand and belong to no QObject, so nothing else ties
    // their end to the grid's; each is deleted by its id.
    ~LensGridAccessible() override
    {
        for (auto &[place, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }
    LensGrid *grid() const { return static_cast<LensGrid *>(widget()); }
    // An empty grid has side 0, which makes it a table without rows, columns or children, and
    // makes cellAt() refuse every place.
    int side() const { return grid()->cells().empty() ? 0 : 2 * grid()->radius() + 1; }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return side() * side(); }
    // Children are numbered row by row: with side 5, index 13 is row 2, column 3. The range check
    // comes first, so an empty grid never reaches the division by its side.
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? cellAt(index / side(), index % side()) : nullptr;
    }
    // The reverse of child(), searching only the cells made so far. A cell left over from a larger
    // radius falls outside the present side and gives -1, since its old number would now belong to
    // another cell.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (const auto &[place, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child && place.first < side() && place.second < side())
                return place.first * side() + place.second;
        return -1;
    }
    // cellAt() takes the row first, hence y before x.
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? cellAt(grid()->current().y(), grid()->current().x()) : nullptr;
    }
    // The point comes in screen coordinates and is moved into the grid's before each cell's
    // rectangle is tried. A point that falls in no cell gives null.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < side(); ++row)
            for (int column = 0; column < side(); ++column)
                if (grid()->cellRect(column - grid()->radius(), row - grid()->radius()).contains(at))
                    return cellAt(row, column);
        return nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Gives the same interface each time for the same place, so a screen reader can recognise a
    // cell it has met before. Registering hands the new object to Qt and returns an id, and only
    // the id is kept here. Places outside the present side give null, even if a cell was once made
    // there.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= side() || column >= side())
            return nullptr;
        auto found = cells_.find({row, column});
        if (found == cells_.end())
            found = cells_
                        .emplace(std::pair(row, column),
                                 QAccessible::registerAccessibleInterface(new LensCellAccessible(grid(), row, column)))
                        .first;
        return QAccessible::accessibleInterface(found->second);
    }
    // Just one cell, the current one, is selected whenever there are cells; selectedCells() must
    // agree with this.
    int selectedCellCount() const override { return side() ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QAccessibleInterface *current = cellAt(grid()->current().y(), grid()->current().x());
        return current ? QList<QAccessibleInterface *>{current} : QList<QAccessibleInterface *>{};
    }
    QString columnDescription(int column) const override
    {
        // The column's place in the picture, not in the grid: with the centre at x 100 and radius
        // 3, column 0 reads as x 97.
        return LensGrid::tr("x %1").arg(grid()->centre().x() + column - grid()->radius());
    }
    QString rowDescription(int row) const override { return LensGrid::tr("y %1").arg(grid()->centre().y() + row - grid()->radius()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return side(); }
    int rowCount() const override { return side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Row and column to id. Mutable because cells are made inside const lookups.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

// A histogram: a chart whose value is its summary, the bar under the
// keyboard's focus included.
class HistogramAccessible : public QAccessibleWidget
{
public:
    explicit HistogramAccessible(HistogramPlot *plot) : QAccessibleWidget(plot, QAccessible::Chart) {}
    // Both value and description are fetched from the plot at each request, so they follow its
    // present state with nothing stored here.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<HistogramPlot *>(widget())->summary();
        return QAccessibleWidget::text(t);
    }
};

// A combo box with a name of its own: Qt reads a combo box on this desktop
// by its choice alone, which says nothing of what is being chosen (the
// value shown in the photos' pixels? in the lens's cells?). Its name is
// the name given, its value the choice.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    // Everything but the value goes to the base class, which answers the name with the widget's
    // accessible name.
    QString text(QAccessible::Text t) const override
    {
        auto *box = static_cast<QComboBox *>(widget());
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // The popup list's visibility tells whether the box is open, so no separate flag has to be
        // kept in step.
        s.expanded = static_cast<QComboBox *>(widget())->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::showMenuAction()} + QAccessibleWidget::actionNames();
    }
    // Pressing and showing the menu both open the list; other actions, such as taking the focus,
    // go to the base class.
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction() || action == QAccessibleActionInterface::pressAction())
            static_cast<QComboBox *>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The program's windows are plain widgets, which Qt reports as a filler.
bool isOwnWindow(const QString &key, QObject *object)
{
    static const QStringList windows = {QStringLiteral("ErrorWindow"), QStringLiteral("FileSelectionWindow"),
                                        QStringLiteral("BlackWhiteWindow"), QStringLiteral("AddressWindow"), QStringLiteral("HelpWindow")};
    // The widget check must come before the cast. The same class used inside another window is not
    // a window, and is left to Qt's own interface.
    return windows.contains(key) && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow();
}

// Qt calls this with an object's class name, then with those of its base classes, until an
// interface is made. The keys therefore have to match the class names exactly, and each cast rests
// on that match. Null leaves the object to Qt. Qt keeps the interface once made, so what is tested
// here has to be set before a widget is first asked for.
QAccessibleInterface *ownInterfaces(const QString &key, QObject *object)
{
    if (isOwnWindow(key, object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (key == QLatin1String("PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (key == QLatin1String("LensGrid"))
        return new LensGridAccessible(static_cast<LensGrid *>(object));
    if (key == QLatin1String("HistogramPlot"))
        return new HistogramAccessible(static_cast<HistogramPlot *>(object));
    // Only a combo box that was given a name and can't be typed in gets the special interface; the
    // others keep Qt's own, as there would be no name to tell or there is a text line to offer.
    if (key == QLatin1String("QComboBox") && !static_cast<QWidget *>(object)->accessibleName().isEmpty()
        && !static_cast<QComboBox *>(object)->isEditable())
        return new NamedComboBoxAccessible(static_cast<QComboBox *>(object));
    if (key == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A static's initialiser runs once, so this can be called for every window and the factory is
    // still installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(ownInterfaces);
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QWidget *window) : QLabel(window)
{
    // announce() finds the announcer by this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("announcer"));
    // Out of every layout, of no size: it is heard, never seen.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The text is set between hiding and showing so that each call, even with the same line twice,
// makes a fresh show. The factory above gives this label the notification role.
void Announcer::say(const QString &text)
{
    // A screen reader speaks a notification as it shows: hidden, named with
    // the new line, shown again.
    hide();
    setText(text);
    setAccessibleName(text);
    show();
}

// Any widget of a window will do as the sender: the search starts at its top window and goes
// through all descendants. With no sender, or no announcer in that window, nothing is said.
void Announcer::announce(const QWidget *from, const QString &text)
{
    if (!from)
        return;
    if (auto *announcer = from->window()->findChild<Announcer *>(QStringLiteral("announcer")))
        announcer->say(text);
}

namespace {

// Keeps one choice's Tab stop on its checked option and lets the arrows choose.
class ArrowChoice : public QObject
{
public:
    // Parented to the first option, so the list must not be empty, and the options must live as
    // long as the filter, which holds plain pointers to them. The closing follow() sets the Tab
    // stop for the state the options start in.
    ArrowChoice(const std::vector<QRadioButton *> &options) : QObject(options.front()), options_(options)
    {
        for (QRadioButton *option : options_) {
            option->installEventFilter(this);
            connect(option, &QAbstractButton::toggled, this, &ArrowChoice::follow);
        }
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Up and Left step back, Down and Right forward. The keypad modifier is let through
        // because arrow keys can carry it; with Shift, Ctrl or Alt held the key goes on to the
        // button untouched.
        const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : key == Qt::Key_Down || key == Qt::Key_Right ? 1 : 0;
        if (step == 0 || static_cast<QKeyEvent *>(event)->modifiers() & ~Qt::KeypadModifier)
            return false;
        const auto at = std::find(options_.begin(), options_.end(), watched);
        if (at == options_.end())
            return false;
        const int count = int(options_.size());
        int n = int(at - options_.begin());
        // The next one that can be chosen, round the end.
        for (int tried = 0; tried < count; ++tried) {
            // Adding count keeps the remainder from going negative: of three options, Up from the
            // first gives (0 - 1 + 3) % 3 = 2, the last. The final try comes back to the starting
            // option, so the loop ends even when no other can be chosen.
            n = (n + step + count) % count;
            if (options_[std::size_t(n)]->isEnabled() && options_[std::size_t(n)]->isVisible())
                break;
        }
        QRadioButton *next = options_[std::size_t(n)];
        // Checking comes first: it fires toggled, and follow() moves the Tab stop to the option
        // that is about to get the focus.
        next->setChecked(true);
        next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    // Exactly the checked option can be reached with Tab; the others take focus by click only.
    // With nothing checked the first one stands in, or the whole choice would be out of the
    // keyboard's reach.
    void follow()
    {
        const bool anyChecked = std::any_of(options_.begin(), options_.end(), [](auto *o) { return o->isChecked(); });
        for (QRadioButton *option : options_)
            option->setFocusPolicy(option->isChecked() || (!anyChecked && option == options_.front()) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    std::vector<QRadioButton *> options_;
};

// Remembers which control had the focus when the window was shown and gives it back when the
// window hides, so a keyboard user continues where they left off.
class FocusReturn : public QObject
{
public:
    explicit FocusReturn(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show) {
            QWidget *focused = QApplication::focusWidget();
            // Focus already inside the window being shown says nothing of who opened it, so it is
            // not taken as the opener.
            opener_ = focused && focused->window() != window ? focused : nullptr;
        } else if (event->type() == QEvent::Hide && opener_ && opener_->window()->isVisible() && opener_->isVisible()
                   && opener_->isEnabled()) {
            // The pointer is cleared as it is taken, so one showing returns the focus at most
            // once. The opener's window is activated before the focus is set, because only an
            // active window's focus widget receives the keys.
            QWidget *opener = std::exchange(opener_, nullptr);
            opener->window()->activateWindow();
            opener->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    // The opener belongs to another window and may be destroyed meanwhile; the pointer then reads
    // as null and nothing is done.
    QPointer<QWidget> opener_;
};

} // namespace

void chooseWithArrows(const std::vector<QRadioButton *> &options)
{
    // The object is owned by the first option, so it needs no keeping here. An empty list has no
    // owner to offer and is passed over.
    if (!options.empty())
        new ArrowChoice(options);
}

void returnFocusOnHide(QWidget *window)
{
    new FocusReturn(window);
}

namespace {

// What a scroll area holds, for its bars' names: its own name, else the tab
// of the lesson panel it stands in, else its window's title.
QString whatItScrolls(const QAbstractScrollArea *area)
{
    if (!area->accessibleName().isEmpty())
        return area->accessibleName();
    // A tab widget holds its pages in an inner stack, so a page's grandparent is the tab widget.
    // Climbing from the area itself, the first ancestor that is a page wins, which means the
    // innermost tabs. The ampersand marking a tab's shortcut letter is taken out, as it would be
    // read aloud.
    for (const QWidget *page = area; page; page = page->parentWidget())
        if (const QWidget *stack = page->parentWidget())
            if (auto *tabs = qobject_cast<const QTabWidget *>(stack->parentWidget());
                tabs && tabs->indexOf(const_cast<QWidget *>(page)) >= 0)
                return tabs->tabText(tabs->indexOf(const_cast<QWidget *>(page))).remove(u'&');
    return area->window()->windowTitle().trimmed();
}

} // namespace

// Call it when the window's widgets, tab texts and title are in place: it goes through the
// children that exist now, and names scroll bars from what those texts say now. The factory goes
// in first, before the changes below can make Qt ask for an interface. Scroll bars that already
// have a name keep it.
void makeAccessible(QWidget &window)
{
    installAccessibleInterfaces();
    markFocusClearly(&window);
    // The bars of every scrolled text, list and panel, named by what they move.
    for (QAbstractScrollArea *area : window.findChildren<QAbstractScrollArea *>()) {
        const QString what = whatItScrolls(area);
        if (area->horizontalScrollBar()->accessibleName().isEmpty())
            area->horizontalScrollBar()->setAccessibleName(Announcer::tr("%1: sağa sola kaydır").arg(what));
        if (area->verticalScrollBar()->accessibleName().isEmpty())
            area->verticalScrollBar()->setAccessibleName(Announcer::tr("%1: yukarı aşağı kaydır").arg(what));
    }
    // A main window is left out, so hiding it sends the focus nowhere.
    if (!qobject_cast<QMainWindow *>(&window))
        returnFocusOnHide(&window);
}

namespace {

// Draws the mark on the focused control itself, over what the control
// drew: no widget is added to a window that the design leaves empty.
class FocusFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    // Focus changes ask for a repaint, so the mark appears and goes away even on controls that
    // would not redraw themselves.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            control->update();
        if (event->type() != QEvent::Paint || painting_ || !control->hasFocus())
            return false;
        // The control paints first, then the mark over its edge.
        painting_ = true;
        // Sending the event again passes through this same filter; painting_ lets that inner pass
        // through to the control instead of looping.
        QCoreApplication::sendEvent(control, event);
        painting_ = false;
        QPainter painter(control);
        painter.setPen(QPen(control->palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the line, so the rectangle moves in by 1: on a control
        // 100 wide the right line runs at 99 and covers 98 to 100, with nothing cut off.
        painter.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
        // The control has already painted; letting the event go on would paint it a second time,
        // over the mark.
        return true;
    }

private:
    bool painting_ = false;
};

} // namespace

// One filter owned by the window serves all its controls. Only children present at the call are
// covered.
void markFocusClearly(QWidget *window)
{
    auto *frame = new FocusFrame(window);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool operable = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
                              || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
                              || qobject_cast<QSlider *>(widget) || qobject_cast<LensGrid *>(widget)
                              || qobject_cast<HistogramPlot *>(widget);
        // A combo box's or a spin box's own line is marked with its box.
        const QWidget *up = widget->parentWidget();
        const bool part = up && (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up));
        if (operable && !part)
            widget->installEventFilter(frame);
    }
}

namespace {

// Puts the caret at the start of a text entered with Tab, so reading begins at the top. Focus by
// mouse leaves the caret where the click put it.
class CaretAtStart : public QObject
{
public:
    explicit CaretAtStart(QPlainTextEdit *text) : QObject(text), text_(text) { text->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // To the start once the focus has been told: a caret moved
            // before it would reach a screen reader first, which then takes
            // the text as focused already and says nothing of it.
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && text_->textCursor().position() != 0)
                QTimer::singleShot(0, text_, [text = text_] { text->moveCursor(QTextCursor::Start); });
        }
        return false;
    }

private:
    // The text is this filter's parent, so the plain pointer stays good. The delayed move is also
    // bound to the text and is dropped if the text goes first.
    QPlainTextEdit *text_;
};

} // namespace

void readableFromItsStart(QPlainTextEdit *text, const QString &name)
{
    text->setAccessibleName(name);
    // Read-only, the caret still moves with the arrows and a screen reader follows it.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab then leaves the text for the next control instead of being kept by it.
    text->setTabChangesFocus(true);
    new CaretAtStart(text);
}

// A solid white line with black dashes over it, so one of the two stands out on any background,
// dark or light. The painter gets back the pen and brush it came with.
void drawKeyboardMark(QPainter &painter, const QRect &around)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QRect frame = around.adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    painter.drawRect(frame);
    painter.restore();
}

// An empty effect name or a negative colour leaves its part out: (12, 7) with neither reads
// "Piksel (12, 7) sabitlendi."
QString pinSummary(QPoint at, const QString &effectName, int shownColour)
{
    QString line = LensGrid::tr("Piksel (%1, %2) sabitlendi").arg(at.x()).arg(at.y());
    if (!effectName.isEmpty())
        line += LensGrid::tr(", %1").arg(effectName);
    if (shownColour >= 0)
        line += LensGrid::tr(": kırmızı %1, yeşil %2, mavi %3").arg(redOf(shownColour)).arg(greenOf(shownColour)).arg(blueOf(shownColour));
    return line + u'.';
}

// The lens grid with the keyboard: the arrows move from cell to cell, Home
// goes back to the pinned pixel; the screen reader is told the cell.
void LensGrid::keyPressEvent(QKeyEvent *event)
{
    // current_ counts from the top left cell, column in x and row in y, so the pinned middle is at
    // (radius_, radius_).
    QPoint next = current_;
    switch (event->key()) {
    case Qt::Key_Left:
        next.rx() -= 1;
        break;
    case Qt::Key_Right:
        next.rx() += 1;
        break;
    case Qt::Key_Up:
        next.ry() -= 1;
        break;
    case Qt::Key_Down:
        next.ry() += 1;
        break;
    case Qt::Key_Home:
        next = QPoint(radius_, radius_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // At the edge the cell stays put: Left from column 0 gives -1, brought back to 0. The key is
    // still accepted, so an arrow at the edge does not pass on to the parent widget.
    next = QPoint(std::clamp(next.x(), 0, side() - 1), std::clamp(next.y(), 0, side() - 1));
    event->accept();
    if (next == current_)
        return;
    // The new place is stored before the event is sent, because the cell's state compares itself
    // with current(). A grid without cells gives no cell interface, and nothing is told.
    current_ = next;
    update();
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this);
    if (auto *table = grid ? grid->tableInterface() : nullptr)
        if (QAccessibleInterface *cell = table->cellAt(current_.y(), current_.x())) {
            QAccessibleEvent focused(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
}
