#!/usr/bin/python3
"""Plays the browser build in headless Chromium, as a phone would: touch events, a portrait screen.

Usage: tests/web/web_test.py SITE     (make web-test builds SITE first)

Serves SITE on a free local port, opens it in Debian's Chromium through chromedriver with touch
emulation on a 414 x 896 phone screen, and checks, in one browser profile:
  1. the first frame comes, and the lobby shows (a screenshot of many colours);
  2. a drag on the touch stick starts level 1 and moves the hero, while a second finger taps;
     the game pauses while its page is hidden behind another tab;
  3. the bot (?autoplay=1) wins level 1, and the save of the win, made to fail once, is logged
     and tried again;
  4. a reload starts at level 2: the stored progress survived in IndexedDB;
  5. the console showed no error on any of those pages.
Screenshots go to SITE/../test/. Prints the time to the first frame and what the first load
transferred. Environment: CHROMIUM (the browser, default: chromium on PATH), CHROMEDRIVER.
"""

import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "scripts", "serve-web")
PHONE = {"width": 414, "height": 896, "deviceScaleFactor": 2, "mobile": True}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Page:
    """One Chromium with a phone's screen and touch, and everything its console said."""

    def __init__(self, base_url, shots):
        self.base_url = base_url
        self.shots = shots
        self.console = []  # (level, message), all pages
        self.profile = tempfile.mkdtemp(prefix="duskveil-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"
        for flag in [
            "--headless=new",
            # WebGL2 without a GPU: ANGLE on SwiftShader, the software renderer Chromium ships.
            "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader",
            # Nothing but the local server: no update, sync or other background connections.
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-quic",
            "--disable-default-apps",
            f"--user-data-dir={self.profile}",
            f"--window-size={PHONE['width']},{PHONE['height']}",
        ]:
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses to start as root otherwise
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver_path = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(executable_path=driver_path), options=options)
        self.cdp("Emulation.setDeviceMetricsOverride", PHONE)
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def open(self, query):
        self.read_console()
        self._seen = len(self.console)
        self.driver.get(f"{self.base_url}?fullscreen=0{query}")

    def read_console(self):
        for entry in self.driver.get_log("browser"):
            self.console.append((entry["level"], entry["message"]))
        return self.console

    def lines_since_open(self):
        return [m for _, m in self.read_console()[self._seen:]]

    def wait_for_line(self, pattern, timeout):
        """The first console line of this page that matches, or a failure after timeout seconds."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in self.lines_since_open():
                match = regex.search(line)
                if match:
                    return match
            time.sleep(0.2)
        raise Failure(f"no console line matching {pattern!r} within {timeout} s; last lines:\n  " +
                      "\n  ".join(self.lines_since_open()[-15:]))

    def wait_for(self, script, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.driver.execute_script(script)
            if value is not None:
                return value
            time.sleep(0.1)
        raise Failure(f"{script!r} gave nothing within {timeout} s")

    def screenshot(self, name):
        png = self.driver.get_screenshot_as_png()
        path = os.path.join(self.shots, name)
        with open(path, "wb") as f:
            f.write(png)
        return Image.open(io.BytesIO(png)).convert("RGB"), path

    def hero(self):
        text = self.driver.execute_script("return Module.engineTaggedPosition('MainHero');")
        check(text, "no object tagged MainHero")
        return [float(v) for v in text.split()]

    def touch(self, kind, points):
        """points: [(id, x, y)] in CSS pixels of the page."""
        touch_points = [{"x": x, "y": y, "id": i, "radiusX": 8, "radiusY": 8, "force": 1} for i, x, y in points]
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": touch_points})


def sound_state(page):
    """The state of the page's audio context: browsers keep it suspended until a person's gesture."""
    return page.driver.execute_script(
        "return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none';")


def colours(image):
    return len(set(image.resize((207, 448)).getdata()))


def first_load(page):
    """Time to the first frame, and the bytes the page's first load took over the network."""
    first_frame = page.wait_for("return window.duskveilFirstFrameMs;", 120)
    transferred = page.driver.execute_script(
        "return performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
        ".reduce((sum, e) => sum + (e.transferSize || 0), 0);")
    return first_frame, transferred


def test_lobby(page):
    page.open("")
    first_frame, transferred = first_load(page)
    print(f"web-test: first frame {first_frame / 1000:.2f} s after the page was opened; "
          f"first load transferred {transferred / 1e6:.2f} MB")
    page.wait_for_line(r"\[Level\] Level 1 \(.*\) is ready", 60)
    time.sleep(2.0)  # the curtain lifts and the lobby slides in
    check(sound_state(page) == "suspended", f"the sound is {sound_state(page)} before any touch")
    image, path = page.screenshot("lobby.png")
    count = colours(image)
    print(f"web-test: lobby shown ({count} colours): {path}")
    check(count >= 200, f"the lobby screenshot has only {count} colours: {path}")


def test_touch_play(page):
    start = page.hero()
    x, y = PHONE["width"] / 2, PHONE["height"] * 0.75
    page.touch("touchStart", [(1, x, y)])
    for step in range(1, 21):
        page.touch("touchMove", [(1, x, y - 4 * step)])
        time.sleep(0.05)
    page.wait_for_line(r"\[GameController\] State: Gameplay", 10)
    # A second finger taps while the first one steers.
    page.touch("touchStart", [(1, x, y - 80), (2, x + 120, y + 100)])
    page.touch("touchEnd", [(1, x, y - 80)])
    for _ in range(20):
        page.touch("touchMove", [(1, x, y - 80)])
        time.sleep(0.05)
    image, path = page.screenshot("play.png")
    page.touch("touchEnd", [])
    moved = sum((a - b) ** 2 for a, b in zip(start, page.hero())) ** 0.5
    print(f"web-test: level 1 started by touch; the hero moved {moved:.2f} m: {path}")
    check(moved > 0.5, f"the hero moved only {moved:.2f} m under the drag")
    time.sleep(0.2)
    check(sound_state(page) == "running", f"the sound is {sound_state(page)} after the first touch")
    print("web-test: the sound started with the first touch")
    check(colours(image) >= 200, f"the play screenshot is nearly blank: {path}")


def test_pause_when_hidden(page):
    game = page.driver.current_window_handle
    page.driver.switch_to.new_window("tab")
    time.sleep(1.0)
    page.driver.close()
    page.driver.switch_to.window(game)
    page.wait_for_line(r"The page is hidden: paused", 10)
    page.wait_for_line(r"The page is visible again: running", 10)
    print("web-test: the game paused while its page was hidden")


# The next save to IndexedDB fails once, as a full or locked storage would make it.
FAIL_NEXT_SAVE = """
    var save = FS.syncfs, failed = false;
    FS.syncfs = function (populate, callback) {
        if (populate || failed) return save.apply(FS, arguments);
        failed = true;
        setTimeout(function () { callback(new Error('storage refused (test)')); }, 0);
    };
"""
EXPECTED_ERROR = "cannot save to the browser's storage (storage refused (test))"


def test_bot_wins(page):
    page.open("&autoplay=1")
    page.wait_for_line(r"\[GameController\] State: Gameplay", 60)
    page.driver.execute_script(FAIL_NEXT_SAVE)
    time.sleep(1.0)
    page.screenshot("bot-playing.png")
    result = page.wait_for_line(r"autoplay: (\d+) of (\d+) levels won", 300)
    _, path = page.screenshot("bot-won.png")
    print(f"web-test: {result.group(0)}: {path}")
    check(result.group(1) == result.group(2), "the bot lost level 1")
    # The won level's save failed once; it is logged and tried again.
    page.wait_for_line(re.escape(EXPECTED_ERROR) + r"; trying again in 1 s", 10)
    page.wait_for_line(r"saved to the browser's storage after 1 failed tries", 10)
    print("web-test: a failed save to IndexedDB was logged and tried again")


def test_reload_keeps_level(page):
    page.open("")
    page.wait_for_line(r"\[Level\] Level 2 \(.*\) is ready", 60)
    time.sleep(2.0)
    _, path = page.screenshot("reload.png")
    print(f"web-test: after the reload the game is at level 2: {path}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = os.path.abspath(sys.argv[1])
    shots = os.path.join(os.path.dirname(site), "test")
    os.makedirs(shots, exist_ok=True)
    server = subprocess.Popen([sys.executable, SERVE, "--host", "127.0.0.1", "--port", "0", "--quiet", site],
                              stdout=subprocess.PIPE, text=True)
    page = None
    try:
        url = server.stdout.readline().strip()
        check(url.startswith("http://"), "the server did not start")
        page = Page(url, shots)
        tests = [test_lobby, test_touch_play, test_pause_when_hidden, test_bot_wins, test_reload_keeps_level]
        for test in tests:
            test(page)
        errors = [m for level, m in page.read_console()
                  if (level == "SEVERE" or "[error]" in m) and EXPECTED_ERROR not in m]
        check(not errors, "the console showed errors:\n  " + "\n  ".join(errors[:20]))
        print(f"web-test: {len(tests) + 1} passed, 0 failed")
    except Failure as failure:
        print(f"web-test: FAILED: {failure}", file=sys.stderr)
        if page is not None:
            page.screenshot("failure.png")
        print("web-test: 0 passed, 1 failed")
        return 1
    finally:
        if page is not None:
            page.close()
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
