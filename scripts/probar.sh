#!/usr/bin/env bash
# Sets up, builds and runs every test: once as released (the window suites a
# second time on a real X server under a window manager, the game played by
# keys with the Orca screen reader listening, and the Debian package built,
# checked and played), once under AddressSanitizer and
# UndefinedBehaviorSanitizer (with the saved-game and typed-lines fuzzers, a
# minute each).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/preparar.sh

for preset in publicada sanitizers; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)"
    ctest --preset "$preset"
done

# The window suites again on a real X server, whose window manager frames the
# windows as a desktop does, and the windows' fit once more on a 720-line one;
# then the Debian package.
xvfb-run -a -n 110 -s "-screen 0 3840x2160x24 -noreset" \
    bash scripts/con-openbox.sh ctest --preset publicada -C x11 -L '^x11$'
xvfb-run -a -n 110 -s "-screen 0 1280x720x24 -noreset" \
    bash scripts/con-openbox.sh ctest --preset publicada -C x11 -L '^x11_pequena$'
# A blind player's game: Orca must speak every reply, action line, new scene
# and window within a few seconds of its key (private X server and buses).
python3 scripts/oir-con-orca.py build build/oido-orca
# The same game heard from the game's own voice, with no reader.
python3 scripts/oir-con-orca.py --voz build build/oido-voz
bash scripts/probar-paquete.sh build
