# The end-to-end suite (tests/e2e) runs inside `make test` (never `make run`), through ctest:
# the real program in its own Xvfb display with the openbox window manager,
# driven by xdotool, its screen read back with ImageMagick's import,
# windows and frames looked up with xwininfo and xprop (x11-utils); the Qt
# example read as an assistive technology reads it, over AT-SPI
# (at-spi2-core) with Debian's python3 and its bindings (python3-pyatspi).
EXTRA_PACKAGES += openbox xdotool imagemagick x11-utils at-spi2-core python3-pyatspi
