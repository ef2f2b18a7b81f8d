#include "gui/popup/PopUpAsker.h"

#include "gui/chrome/FrameActivation.h"
#include "gui/popup/PopUpBox.h"

#include <QPointer>

namespace orbisk::gui {

PopUpAsker::PopUpAsker(SkinPictures& pictures, CursorSource cursor)
    : m_pictures(pictures), m_cursor(std::move(cursor)) {}

std::optional<bool> PopUpAsker::Ask(QWidget* owner, const QString& title, const QString& message, int buttons,
                                    FirstFocus focus) {
    // Every use loads a new box, so each starts from its first state.
    // The box is its owner's child: should the owner go while the box waits,
    // the box goes with it, and the question has no answer.
    QPointer<QWidget> asking = owner;
    const QPointer<PopUpBox> box = new PopUpBox(m_pictures, m_cursor, owner);
    box->CallPop(title, message, buttons, owner, focus);
    box->exec();
    if (!box) {
        return std::nullopt;
    }
    const std::optional<bool> answer = box->answer();
    delete box.data();
    ReturnKeysTo(asking);
    return answer;
}

} // namespace orbisk::gui
