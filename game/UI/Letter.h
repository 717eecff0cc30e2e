// Letter: the letter to the players, opened from the title screen's letter
// item. It shows the page of the game's language (node "zh" or "en"); its
// close button, the item's quit and the cancel action hide it, and its wish
// button opens the game's store page, whose address is the content setting
// "config/store_url.txt" (empty: there is none yet).
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Letter : public Control {
    FF_CLASS(Letter, Control)
public:
    static void bind(ClassInfo& c);
    // The letter's scene, hidden until shown.
    static Node* build();

    static constexpr const char* STORE_URL_FILE = "config/store_url.txt";
    // An address is one short line; a bigger file is no address.
    static constexpr size_t MAX_STORE_URL_BYTES = 2048;

    Letter();

    // The store page; read from the content setting when the letter starts.
    String Store_Url;

    void show_letter();
    void quit();
    // The wish button: the store page in the system's browser.
    void open_store_page();

protected:
    void _ready() override;

private:
    void read_store_url();
};

}  // namespace ff::game
