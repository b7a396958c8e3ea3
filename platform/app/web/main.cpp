#include "app/app.h"

// The page's entry point: the window's run hands the rest of the game to the browser's animation
// frames and returns nothing here; a scenario script runs to its end first.
int main(int argc, char** argv) {
    return RunApp(argc, argv);
}
