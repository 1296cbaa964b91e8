// Remove Repeats' answers, its questions and messages.
#include "grenwick/removedup.h"

#include "grenwick/facetext.h"
#include "grenwick/grenwickresources.h"
#include "grenwick/repeatscan.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace quorvane::grenwick {

using namespace snapin;

namespace {

// The questions in message boxes; the word is shown through the face of the selected
// repetition (the text's own), the ANSI code page when the selection has no one face.
class RepeatMessages final : public RepeatQuestions {
public:
    // The window is borrowed and must outlive this object.
    explicit RepeatMessages(RichEditWindow *window) : m_window(window) {}

    // Relies on removeRepeats selecting the repetition before it asks, since the face is read from
    // the selection.
    bool askDelete(std::string_view word) override
    {
        CHARFORMAT format;
        // The answer is a mask of the attributes that are uniform over the selection; the face
        // name is read only when its bit is set.
        const bool oneFace = sendMessage(m_window, EM_GETCHARFORMAT, SCF_SELECTION,
                                         reinterpret_cast<std::intptr_t>(&format)) & qel::rt::CFM_FACE;
        // The length is bounded by the array, so a name that fills it without a NUL is not read
        // past its end.
        const std::string_view face = oneFace ? std::string_view(format.szFaceName, strnlen(format.szFaceName, sizeof format.szFaceName))
                                              : std::string_view();
        const QString text = QStringLiteral("The word '%1' appears twice in a row.\nDelete repeated word?")
                                 .arg(faceText(face, word));
        // Any answer but Yes keeps the word.
        return messageBoxes().show(nullptr, text, MessageButtons::YesNo, MessageIcon::None,
                                   QStringLiteral("Repeated Word"))
            == MessageAnswer::Yes;
    }

    void reportNoneFound() override
    {
        messageBoxes().show(nullptr, QStringLiteral("No repeated words were found."), MessageButtons::Ok,
                            MessageIcon::None, QStringLiteral("Remove Repeats"));
    }

private:
    RichEditWindow *m_window;
};

// The base class keeps a reference to this, so it needs static storage.
constexpr ToolResources kResources{IDS_REMOVEDUP_MENU, IDS_REMOVEDUP_PROMPT, IDB_REMOVEDUP_16, IDB_REMOVEDUP_24};

} // namespace

CRemoveDup::CRemoveDup(com::IUnknown *outer) : CSnapInObject(outer, kResources)
{
}

com::BOOL CRemoveDup::IsEnabled(com::IUnknown *context) noexcept
{
    const LentContext lent(context);
    const std::intptr_t length = sendMessage(lent.window(), WM_GETTEXTLENGTH, 0, 0);
    // The length itself is the answer. Clamping keeps a huge length nonzero: 0x100000000 cut to 32
    // bits would read as 0, disabled.
    return com::BOOL(std::clamp<std::intptr_t>(length, 0, INT_MAX));
}

void CRemoveDup::OnDocChange(com::IUnknown *) noexcept
{
}

void CRemoveDup::Invoke(com::IUnknown *context) noexcept
{
    // Holds the document context until the walk has ended, as the window is lent through it.
    const LentContext lent(context);
    if (!lent)
        return;
    RepeatMessages messages(lent.window());
    removeRepeats(lent.window(), messages);
}

} // namespace quorvane::grenwick
