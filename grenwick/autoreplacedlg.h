// The AutoReplace settings: the list and its file, the two fields' texts, and the modal
// "AutoReplace Settings" dialog (212) that edits them.
#pragma once

#include "grenwick/replacementlist.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace quorvane::grenwick {

// Made once with the AutoReplace object and reused for every opening of the dialog; the dialog's
// window exists only while it shows. GUI thread only.
class CAutoReplaceDlg {
public:
    struct ListFileDamaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Reads the list from `listFile`; a file that cannot be opened leaves the list empty, a
    // damaged one (shorter than its count says, or than 4 bytes) throws ListFileDamaged.
    explicit CAutoReplaceDlg(QString listFile = defaultListFile());
    // Writes the list to its file, replacing it only once completely written; a failure loses
    // the run's changes without a message.
    ~CAutoReplaceDlg();
    CAutoReplaceDlg(const CAutoReplaceDlg &) = delete;
    CAutoReplaceDlg &operator=(const CAutoReplaceDlg &) = delete;

    // "quorvane.acf" in $XDG_DATA_HOME.
    static QString defaultListFile();

    // Runs the dialog modally without a parent. Every change made in it is kept, however it is
    // closed; the list then holds the word list's sorted order. Answers the dialog's result.
    int DoModal();

    const ReplacementList &list() const { return m_list; }

    // The texts of the Word and Replacement fields, kept between openings.
    std::string m_strWord;
    std::string m_strReplacement;

private:
    friend class AutoReplaceWindow;

    QString m_listFile;
    ReplacementList m_list;
};

} // namespace quorvane::grenwick
