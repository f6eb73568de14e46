/*
 * Helpers that drive real windows in widget tests: they activate windows, send keys, read grids
 * and keep modal windows from blocking a test. The caption check combines several of them:
 * captionKey() reads the key out of a button's text, keyedButtons() collects the buttons that have
 * one, and captionKeysNotClicking() presses each key in a new window and watches for the click.
 */
#include "WidgetSteps.h"

#include "ModalDriver.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

void showActive(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // On failure QVERIFY returns from this helper only; the calling test carries on with its next
    // line.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void pressKey(QWidget *window, QKeyCombination key)
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == window ? focus : window;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

QStringList gridColumn(ui::DbGrid *grid, int column)
{
    QStringList values;
    QAbstractItemModel *model = grid->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, column).data().toString());
    return values;
}

std::function<void(QWidget *)> closing(std::function<void(QWidget *)> steps)
{
    return [steps](QWidget *modal) {
        // The steps may close and delete the window, in which case the guarded pointer turns null
        // and nothing is rejected.
        QPointer<QWidget> window(modal);
        steps(modal);
        if (auto dialog = qobject_cast<QDialog *>(window.data()); dialog && dialog->isVisible())
            dialog->reject();
    };
}

WindowsShown::WindowsShown(const char *className)
    : m_className(className)
{
    qApp->installEventFilter(this);
}

WindowsShown::~WindowsShown()
{
    qApp->removeEventFilter(this);
}

bool WindowsShown::eventFilter(QObject *watched, QEvent *event)
{
    // Child widgets get Show events too, so only top-level windows are counted; one that is shown
    // twice counts twice.
    if (event->type() == QEvent::Show && watched->isWidgetType() && watched->inherits(m_className)
        && static_cast<QWidget *>(watched)->isWindow()) {
        ++m_count;
        // The filter runs before the window handles its own Show event, so the hide is queued to
        // come after it.
        QMetaObject::invokeMethod(watched, "hide", Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

std::optional<QKeyCombination> captionKey(const QString &caption)
{
    // The key must follow a space, a hyphen or the start of the text: "Excluir  Ctrl+Del" gives
    // "Ctrl+Del" and "Sair-Esc" gives "Esc", while "ABCF5" gives nothing.
    static const QRegularExpression named(QStringLiteral(
        "(?:^|[\\s-])((?:(?:Ctrl|Shift|Alt)\\+)*(?:F\\d{1,2}|Esc|Enter|Del))$"));
    const QRegularExpressionMatch match = named.match(caption.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QKeySequence key = QKeySequence::fromString(match.captured(1));
    if (key.count() != 1)
        return std::nullopt;
    return key[0];
}

namespace {

QList<QAbstractButton *> keyedButtons(QWidget *window)
{
    QList<QAbstractButton *> keyed;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const auto key = captionKey(button->text());
        if (button->isVisibleTo(window) && key && key->key() != Qt::Key_Enter
            && key->key() != Qt::Key_Return)
            keyed.append(button);
    }
    return keyed;
}

} // namespace

QStringList captionKeysNotClicking(const std::function<QWidget *()> &make)
{
    QStringList notClicking;
    int count = 0;
    {
        // This first window only serves to count the buttons. A click may close or change a
        // window, so each key gets a new one, and the index finds the same button only if make()
        // builds its windows alike.
        std::unique_ptr<QWidget> window(make());
        window->show();
        count = int(keyedButtons(window.get()).size());
        if (count == 0)
            notClicking.append(QString::fromLatin1(window->metaObject()->className())
                               + QStringLiteral(": no caption names a key"));
    }
    for (int index = 0; index < count; ++index) {
        std::unique_ptr<QWidget> window(make());
        showActive(window.get());
        QAbstractButton *button = keyedButtons(window.get()).value(index);
        if (!button)
            continue;
        // Read before the key is pressed, since the click may change the caption.
        const QString name = QString::fromLatin1(window->metaObject()->className())
                             + QStringLiteral(": ") + button->text();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // Has to be in place before the key press, because a modal window opened by the click
        // would hold keyClick() until it is closed.
        ModalDriver closer([](QWidget *modal) {
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        }, 1000);
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : window.get();
        const QKeyCombination key = *captionKey(button->text());
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        // Two clicks from one key press are reported as well as none.
        if (clicked.count() != 1)
            notClicking.append(name);
    }
    return notClicking;
}
