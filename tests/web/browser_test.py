#!/usr/bin/python3
"""browser_test.py SITE_DIR SHOT_DIR: plays the browser build in headless Chromium as a phone
would. It serves SITE_DIR on 127.0.0.1, opens it in a 412x915 touch screen, taps through the
start screen, the tutorial and the difficulty question, adds an action from the menu, reloads
the page, continues from the start screen and checks that the game went on with that action in
its list; then, two hours later by the page's clock and with the server gone, it plays from the
offline copy and checks that the catch-up applied that action, shows a notification while the
page is hidden and leaves the game with the back gesture. It leaves screenshots
of the main screen in both languages in SHOT_DIR (web-main-en.png, web-main-tr.png) and prints
the time to the first frame. Exit 77 (skipped) when Chromium or python3-websocket is missing."""
import base64
import functools
import http.server
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

SKIP = 77
LOGICAL_WIDTH, LOGICAL_HEIGHT = 1080, 1920
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.625, "mobile": True}
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/124.0 Mobile Safari/537.36")
# Runs before the page's scripts: the wall clock two hours ahead, as if the page had been
# closed that long.
LATER = """(() => {
  const RealDate = Date, ahead = 2 * 3600 * 1000;
  Date = class extends RealDate {
    constructor(...args) { if (args.length) super(...args); else super(RealDate.now() + ahead); }
    static now() { return RealDate.now() + ahead; }
  };
})();"""
FIRST_PLAY = ["/Start/StartButton"] + [f"/Tutorial/Pop_Txt_Tut_{page}/Button" for page in (
    "Welcoming", "Bar_Energy", "Bar_Hunger", "Bar_Sleepiness", "Button_Info", "Button_Todo",
    "Button_Mask", "CurrEvent", "Difficulty")] + [
    "/Texts/PopUps/DifficultyQuestion/No Button", "/Menu/MenuButton", "/Menu/Categories/KillingTime",
    "/Menu/KillingTime/kt3Music", "/Menu/KillingTime/Close"]


def skip(why):
    print(f"skipped: {why}")
    sys.exit(SKIP)


class Failure(Exception):
    pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def serve(site):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    stopped = threading.Event()

    def stop():
        if not stopped.is_set():
            stopped.set()
            server.shutdown()
            server.server_close()
    server.stop = stop
    return server


class Browser:
    """One headless Chromium, driven over the DevTools protocol."""

    def __init__(self, websocket):
        self.port = free_port()
        self.profile = tempfile.mkdtemp(prefix="tevik-chromium-")
        flags = ["--headless", "--disable-gpu", f"--remote-debugging-port={self.port}",
                 "--remote-allow-origins=*", f"--user-data-dir={self.profile}",
                 # Nothing but the test page: no updates, sync or other calls home.
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-default-apps", "--no-first-run", "--no-default-browser-check",
                 "--metrics-recording-only", "--window-size=412,915"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.process = subprocess.Popen(["chromium", *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.logs, self.next_id = [], 0
        self.ws = websocket.create_connection(self.page_socket(), suppress_origin=True)
        self.timeout = websocket.WebSocketTimeoutException

    def page_socket(self):
        deadline = time.time() + 20
        while time.time() < deadline:
            try:
                tabs = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json"))
                return next(t for t in tabs if t["type"] == "page")["webSocketDebuggerUrl"]
            except Exception:
                time.sleep(0.1)
        raise Failure("Chromium did not open its debugging port")

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def note(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            self.logs.append(" ".join(str(a.get("value", a.get("description", "")))
                                      for a in message["params"]["args"]))
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.logs.append("EXCEPTION " + details.get("text", "") + " " +
                             str(details.get("exception", {}).get("description", "")))

    def send(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            self.note(message)
            if message.get("id") == mine:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})

    def pump(self, seconds):
        end = time.time() + seconds
        self.ws.settimeout(0.1)
        try:
            while time.time() < end:
                try:
                    self.note(json.loads(self.ws.recv()))
                except self.timeout:
                    pass
        finally:
            self.ws.settimeout(None)

    def evaluate(self, expression, awaited=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=awaited)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, what, test, seconds=20):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = test()
            if value:
                return value
            self.pump(0.1)
        raise Failure(f"timed out waiting for {what}; console:\n" + "\n".join(self.logs))

    def open(self, url):
        start = len(self.logs)
        self.send("Page.navigate", url=url)
        return self.wait_first_frame(start)

    def reload(self):
        start = len(self.logs)
        self.send("Page.reload")
        return self.wait_first_frame(start)

    def wait_first_frame(self, start):
        line = self.wait_for("the first frame", lambda: next(
            (l for l in self.logs[start:] if "tevik: first frame" in l), None))
        return float(line.split(" at ")[1].split()[0])

    def shot(self, path):
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"]))


class Game:
    """The game in the page: taps on its objects, its dumps and its saves."""

    def __init__(self, browser):
        self.browser = browser

    def call(self, function, *arguments):
        return self.browser.evaluate(
            f"Module.ccall({json.dumps(function)}, 'string', {json.dumps(['string'] * len(arguments))}, "
            f"{json.dumps(list(arguments))})")

    def page_point(self, path):
        """Where a shown object's centre is on the page, through the letterbox."""
        centre = self.call("tevik_locate", path)
        if not centre:
            return None
        x, y = map(float, centre.split())
        box = self.browser.evaluate("JSON.stringify(Module.canvas.getBoundingClientRect())")
        box = json.loads(box)
        scale = min(box["width"] / LOGICAL_WIDTH, box["height"] / LOGICAL_HEIGHT)
        left = box["left"] + (box["width"] - LOGICAL_WIDTH * scale) / 2
        top = box["top"] + (box["height"] - LOGICAL_HEIGHT * scale) / 2
        return left + x * scale, top + y * scale

    def tap(self, path):
        x, y = self.browser.wait_for(f"{path} on screen", lambda: self.page_point(path))
        self.browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.browser.pump(0.3)

    def close_popups(self):
        """Taps the close button of every pop-up, the topmost first."""
        for _ in range(20):
            shown = self.dump("popups")["open"]
            if not shown:
                return
            self.tap(shown[-1]["path"] + "/Button")
        raise Failure("the pop-ups do not close")

    def dump(self, name, argument=""):
        text = self.call("tevik_dump", name, argument)
        return json.loads(text) if text else None

    def wait_saved(self):
        self.browser.wait_for("the save to reach IndexedDB", lambda: self.browser.evaluate(
            "Module.tevikStores > 0 && !Module.tevikSaving()"))


def play(browser, site_url, shots, stop_server):
    game = Game(browser)
    browser.send("Runtime.enable")
    browser.send("Page.enable")
    for name, value in (("Emulation.setDeviceMetricsOverride", PHONE),
                        ("Emulation.setUserAgentOverride", {"userAgent": PHONE_AGENT}),
                        ("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})):
        browser.send(name, **value)
    # The player refuses notifications; the game must not mind.
    browser.send("Browser.setPermission", permission={"name": "notifications"}, setting="denied",
                 origin=site_url.rstrip("/"))
    first = browser.open(site_url + "?lang=en")
    print(f"first frame, first visit: {first:.0f} ms after the page started")
    for path in FIRST_PLAY:
        game.tap(path)
    listed = browser.wait_for("an action in the list", lambda: game.dump("list"))
    # The list-done notification waits on the page's timer, whatever the permission.
    if not browser.evaluate("Module.tevikNotifications.timers.length > 0 && Notification.permission == 'denied'"):
        raise Failure("no list-done notification was planned")
    game.wait_saved()
    browser.pump(0.5)
    browser.shot(os.path.join(shots, "web-main-en.png"))

    again = browser.reload()
    print(f"first frame, reload: {again:.0f} ms")
    game.tap("/Start/StartButton")  # a returning player continues from the start screen
    browser.wait_for("the main screen after the reload", lambda: game.page_point("/Menu/MenuButton"))
    kept = game.dump("list")
    if not kept or kept != listed:
        raise Failure(f"the list before the reload was {listed}, after it {kept}")
    print(f"the list kept its {len(kept)} record(s) across the reload")

    # Two hours later and offline: the service worker's copy of the site, with the server gone,
    # and the catch-up applies the song that finished while the page was closed.
    browser.wait_for("the offline copy", lambda: browser.evaluate("!!navigator.serviceWorker.controller"))
    stop_server()
    browser.send("Page.addScriptToEvaluateOnNewDocument", source=LATER)
    browser.open(site_url + "?lang=tr")
    game.tap("/Start/StartButton")
    browser.wait_for("the main screen in Turkish", lambda: game.page_point("/Menu/MenuButton"))
    after = game.dump("list")
    if any(record in after for record in kept):
        raise Failure(f"the catch-up left the finished action in the list: {after}")
    game.close_popups()
    browser.pump(0.5)
    browser.shot(os.path.join(shots, "web-main-tr.png"))
    print("played offline from the service worker's copy; the catch-up applied the finished action")

    # Allowed, the list-done notification shows while the page is in the background.
    browser.send("Browser.setPermission", permission={"name": "notifications"}, setting="granted",
                 origin=site_url.rstrip("/"))
    browser.evaluate("Module.tevikNotifications.schedule('FirstChannel', 'Actions are done', '', 500)")
    other = browser.send("Target.createTarget", url="about:blank")["targetId"]
    browser.wait_for("the notification", lambda: browser.evaluate(
        "navigator.serviceWorker.getRegistration().then(r => r.getNotifications())"
        ".then(shown => shown.map(n => n.title).join())", awaited=True) == "Actions are done")
    browser.send("Target.closeTarget", targetId=other)
    print("the notification showed while the page was hidden")

    # The back gesture is the game's back key, which quits from the main screen: the page is
    # left once the save is stored.
    browser.evaluate("history.back()")
    browser.wait_for("the page to be left", lambda: "lang=tr" not in browser.evaluate("location.href"))
    if not any("Applican Quit" in line for line in browser.logs):
        raise Failure("the back gesture did not reach the game")
    errors = [l for l in browser.logs if l.startswith("EXCEPTION") or "tevik: " in l and "first frame" not in l]
    if errors:
        raise Failure("the page reported:\n" + "\n".join(errors))


def main():
    site, shots = sys.argv[1], sys.argv[2]
    if not shutil.which("chromium"):
        skip("Chromium is not installed (scripts/web.sh --install-only installs it)")
    try:
        import websocket
    except ImportError:
        skip("python3-websocket is not installed (scripts/web.sh --install-only installs it)")
    if not os.path.isfile(os.path.join(site, "tevik.wasm")):
        skip(f"no site in {site}: the web toolchain is not installed")
    os.makedirs(shots, exist_ok=True)
    server = serve(site)
    browser = Browser(websocket)
    try:
        play(browser, f"http://127.0.0.1:{server.server_address[1]}/", shots, server.stop)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        browser.close()
        server.stop()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
