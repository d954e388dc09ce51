#!/usr/bin/python3
"""oir-con-orca.py [--voz] BUILD_DIR [OUT_DIR]

Plays the game by keys with the Orca screen reader listening, as a blind
player would, and fails when a reply, the action line, a new scene or a
window that opens is not spoken within a few seconds of its key. With --voz,
no reader runs: the game is started with --voz, and the same must be spoken
by the game itself.

Everything runs private to this check: a temporary folder, Xvfb on a free
display, a D-Bus session bus, the AT-SPI bus, openbox, speech-dispatcher whose
one output module writes each utterance to OUT_DIR/oido.txt instead of a
sound card, Orca, and the game copied with its pictures. Every process started
is ended by its process id when the check ends, also on failure, on the time
limit (OIR_LIMITE seconds, 240 by default) or on a signal. Each thing is
waited for OIR_ESPERA seconds (20): generous, so a loaded machine does not
fail it; nothing here measures speed. OUT_DIR (a new
temporary folder by default) keeps oido.txt, with a line "===== paso" before
each step, and every process's log in logs/.

Exit: 0 every step heard, 1 a step not heard, 2 usage, 3 the set-up failed,
5 time limit or signal.
"""
import ctypes, json, os, random, re, select, shutil, signal, socket, subprocess, sys, tempfile, time, unicodedata

LIMITE = float(os.environ.get("OIR_LIMITE", "240"))
ESPERA = float(os.environ.get("OIR_ESPERA", "20"))   # for each thing to be heard: generous, never a timing target
PY = "/usr/bin/python3"                                # the system's: Orca and pyatspi live there


class Fallo(Exception):
    def __init__(self, msg, code=3):
        super().__init__(msg)
        self.code = code


# ------------------------------------------------------------------ processes, ended by their ids
procesos = []   # (name, Popen)


def lanzar(nombre, argv, env, logs, **kw):
    log = open(os.path.join(logs, nombre + ".log"), "ab")
    # A child of ours gets SIGTERM if this check dies outright.
    p = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                         preexec_fn=lambda: ctypes.CDLL(None).prctl(1, signal.SIGTERM, 0, 0, 0), **kw)
    procesos.append((nombre, p))
    return p


def descendientes():
    """Every process below this one, by walking /proc."""
    hijos = {}
    for d in os.listdir("/proc"):
        if d.isdigit():
            try:
                s = open("/proc/%s/stat" % d).read()
                hijos.setdefault(int(s[s.rindex(")") + 2:].split()[1]), []).append(int(d))
            except (OSError, ValueError, IndexError):
                pass
    res, pila = [], [os.getpid()]
    while pila:
        for h in hijos.get(pila.pop(), []):
            res.append(h)
            pila.append(h)
    return res


def terminar(grupo, espera=3.0):
    for _, p in grupo:
        if p.poll() is None:
            p.terminate()
    fin = time.time() + espera
    for _, p in grupo:
        try:
            p.wait(max(0.05, fin - time.time()))
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait(2)


def limpiar():
    signal.alarm(0)
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, signal.SIG_IGN)
    # The game first, then Orca, then the rest in the reverse order of their start.
    primero = [x for x in procesos if x[0] in ("juego", "orca")]
    terminar(sorted(primero, key=lambda x: x[0] != "juego"))
    terminar([x for x in reversed(procesos) if x not in primero])
    # What they started in turn (the AT-SPI registry, speech modules) came back
    # to us as orphans: ours too, each by its id.
    for sig, pausa in ((signal.SIGTERM, 1.0), (signal.SIGKILL, 0.3)):
        quedan = descendientes()
        for pid in quedan:
            try:
                os.kill(pid, sig)
            except OSError:
                pass
        if quedan:
            time.sleep(pausa)
        while True:
            try:
                if os.waitpid(-1, os.WNOHANG)[0] == 0:
                    break
            except ChildProcessError:
                break


def esperar(cond, segundos, paso=0.2):
    fin = time.time() + segundos
    while time.time() < fin:
        r = cond()
        if r:
            return r
        time.sleep(paso)
    return cond()


# ------------------------------------------------------------------ what was heard
def palabras(texto):
    """Lower case, no accents, no punctuation: speech engines and their
    symbol tables treat "¿", "¡" and "..." each their own way."""
    t = unicodedata.normalize("NFD", texto.lower())
    t = "".join(c for c in t if unicodedata.category(c) != "Mn")
    return " ".join(re.findall(r"[a-z0-9]+", t))


class Oido:
    def __init__(self, fichero):
        self.fichero = fichero
        self.desde = 0

    def lineas(self):
        return open(self.fichero, encoding="utf-8", errors="replace").read().splitlines()

    def paso(self, nombre):
        """A marker; what is heard after it counts for this step."""
        with open(self.fichero, "a", encoding="utf-8") as f:
            f.write("===== %s\n" % nombre)
        self.desde = len(self.lineas())

    def dicho(self):
        return palabras(" ".join(l.split(" ", 1)[-1] for l in self.lineas()[self.desde:] if not l.startswith("=====")))

    def oye(self, *frases):
        """Each heard, in this order."""
        dicho, desde = self.dicho(), 0
        for f in frases:
            desde = dicho.find(palabras(f), desde)
            if desde < 0:
                return False
            desde += len(palabras(f))
        return True


# ------------------------------------------------------------------ the set-up
PREFERENCIAS = {
    "general": {
        "enableSpeech": True, "speechServerFactory": "speechdispatcherfactory", "speechServerInfo": None,
        "speechVerbosityLevel": 1, "verbalizePunctuationStyle": 3, "onlySpeakDisplayedText": False,
        "enableKeyEcho": True, "enableSpace": True, "enableNavigationKeys": False,
        "enableTutorialMessages": False, "enableMnemonicSpeaking": False, "enablePositionSpeaking": False,
        "enableBraille": False, "enableSound": False, "presentToolTips": False, "speakDescription": True,
        "enableMouseReview": False, "profile": ["Default", "default"], "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"],
    },
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {}, "keybindings": {},
}


def preparar(out, tmp):
    logs = os.path.join(out, "logs")
    d = lambda *p: os.path.join(tmp, *p)
    for sub in ("home", "run", "speechd/modules", "orca", "juego"):
        os.makedirs(d(sub), exist_ok=True)
    os.chmod(d("run"), 0o700)
    env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LANG": "C.UTF-8", "HOME": d("home"),
           "XDG_CONFIG_HOME": d("home", ".config"), "XDG_DATA_HOME": d("home", ".local", "share"),
           "XDG_CACHE_HOME": d("home", ".cache"), "XDG_RUNTIME_DIR": d("run"), "TMPDIR": tmp,
           "GSETTINGS_BACKEND": "memory"}
    open(d("home", ".libao"), "w").write("default_driver=null\n")   # no sound card for anyone

    # A free display of our own.
    inicio = random.randint(150, 390)
    for n in list(range(inicio, 400)) + list(range(150, inicio)):
        if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        x = lanzar("xvfb", ["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                   env, logs)
        conx = dict(env, DISPLAY=":%d" % n)
        if esperar(lambda: x.poll() is not None or subprocess.run(["xdpyinfo"], env=conx,
                                                                  capture_output=True).returncode == 0, 15) \
                and x.poll() is None:
            env = conx
            break
        procesos.remove(("xvfb", x))
        terminar([("xvfb", x)], 1)
    else:
        raise Fallo("no free X display")

    # The session bus, and the accessibility bus on it.
    r, w = os.pipe()
    lanzar("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + d("run", "bus"),
                    "--print-address=%d" % w], env, logs, pass_fds=(w,))
    os.close(w)
    if not select.select([r], [], [], 15)[0]:
        raise Fallo("the session bus gave no address")
    env["DBUS_SESSION_BUS_ADDRESS"] = os.read(r, 4096).decode().split()[0]
    os.close(r)
    lanzar("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env, logs)
    if not esperar(lambda: "true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], env=env, capture_output=True,
            text=True).stdout, 15):
        raise Fallo("the accessibility bus did not start")

    lanzar("openbox", ["openbox", "--sm-disable"], env, logs)
    esperar(lambda: "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                  capture_output=True, text=True).stdout, 10)

    # speech-dispatcher with one module: each utterance a line of oido.txt.
    oido = os.path.join(out, "oido.txt")
    apunta = d("apunta.sh")
    open(apunta, "w").write("#!/bin/sh\nprintf '%%s %%s\\n' \"$(date +%%T.%%N)\" \"$(printf '%%s' \"$1\" | tr '\\n' ' ')\" >> '%s'\n"
                            % oido.replace("'", "'\\''"))
    os.chmod(apunta, 0o755)
    open(d("speechd", "modules", "fichero.conf"), "w").write(
        "GenericExecuteSynth \"%s \\'$DATA\\'\"\n"
        'AddVoice "es" "male1" "es"\nAddVoice "en" "male1" "en"\n'
        'GenericLanguage "es" "es" "utf-8"\nGenericLanguage "en" "en" "utf-8"\nDefaultVoice "es"\n' % apunta)
    open(d("speechd", "speechd.conf"), "w").write(
        'LogLevel 3\nLogDir "%s"\nAddModule "fichero" "sd_generic" "fichero.conf"\nDefaultModule fichero\n'
        'DefaultLanguage "es"\nAudioOutputMethod "libao"\n' % logs)
    enchufe = d("run", "speechd.sock")
    lanzar("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", d("speechd"), "-c", "unix_socket", "-S", enchufe,
                       "-P", d("run", "speechd.pid"), "-L", logs], env, logs)

    def abierto():
        try:
            s = socket.socket(socket.AF_UNIX)
            s.connect(enchufe)
            s.close()
            return True
        except OSError:
            return False
    if not esperar(abierto, 15):
        raise Fallo("speech-dispatcher did not open its socket")
    env["SPEECHD_ADDRESS"] = "unix_socket:" + enchufe
    env["SPEECHD_CMD"] = "/bin/false"   # no client starts a speech server we would not know of
    return env, oido


def arrancar_orca(env, out, tmp, oido):
    json.dump(PREFERENCIAS, open(os.path.join(tmp, "orca", "user-settings.conf"), "w"))
    # Orca refuses to start beside another Orca of the same user, even one on
    # another display (another check running): this one counts only its own.
    lanzador = os.path.join(tmp, "lanza-orca.py")   # not "orca.py": that would hide the package
    open(lanzador, "w").write(
        "import importlib.machinery, importlib.util, sys\n"
        "c = importlib.machinery.SourceFileLoader('orca_principal', '/usr/bin/orca')\n"
        "m = importlib.util.module_from_spec(importlib.util.spec_from_loader('orca_principal', c))\n"
        "c.exec_module(m)\nm.otherOrcas = lambda: []\nsys.argv[0] = 'orca'\nsys.exit(m.main())\n")
    orca = lanzar("orca", [PY, lanzador, "-u", os.path.join(tmp, "orca")], env, os.path.join(out, "logs"))
    a_punto = lambda: "screen reader on" in open(oido, encoding="utf-8", errors="replace").read().lower()
    if not esperar(lambda: a_punto() or orca.poll() is not None, 60) or not a_punto():
        raise Fallo("Orca did not start (logs/orca.log)")


def arrancar_juego(build, env, tmp, logs, voz):
    jd = os.path.join(tmp, "juego")
    programa = os.path.join(jd, "zarrapio-world")
    shutil.copy2(os.path.join(build, "zarrapio-world"), programa)
    shutil.copytree(os.path.join(build, "graficos"), os.path.join(jd, "graficos"),
                    ignore=shutil.ignore_patterns("partida*"))
    jenv = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    juego = lanzar("juego", [programa] + (["--voz"] if voz else []), jenv, logs, cwd=jd)
    if not esperar(lambda: juego.poll() is not None or subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(juego.pid)], env=env,
            capture_output=True).returncode == 0, 30) or juego.poll() is not None:
        raise Fallo("the game did not show its window (logs/juego.log)")
    return juego


# ------------------------------------------------------------------ the play
def jugar(env, oido_txt, juego, voz):
    """With Orca: what it says of the keys' moves is waited for too. With the
    game's voice alone, which says only the announcements, the keys go
    their known way."""
    oido = Oido(oido_txt)

    def teclas(*ks):
        for k in ks:
            if juego.poll() is not None:
                raise Fallo("the game ended (code %s)" % juego.returncode, 1)
            subprocess.run(["xdotool", "key", "--delay", "80", k], env=env, capture_output=True, timeout=15)
            time.sleep(0.5)

    def oir(paso, *frases):
        if not esperar(lambda: oido.oye(*frases), ESPERA):
            raise Fallo("%s: not heard within %g s, in this order: %s; heard: %s"
                        % (paso, ESPERA, list(frases), oido.dicho() or "nothing"), 1)

    def hasta(paso, nombre, derechas):
        """Walks the scene's outline with the arrows until Orca says the name."""
        if voz:
            teclas(*["Right"] * derechas)
            return
        for _ in range(8):
            oido.paso(paso + " " + nombre)
            teclas("Right")
            # each thing reached is said with its kind
            esperar(lambda: "push button" in oido.dicho(), ESPERA)
            if esperar(lambda: oido.oye(nombre), 0.5):
                return
        raise Fallo("%s: the keys never reached %r" % (paso, nombre), 1)

    oir("the title window", "Zarrapio World", "Pantalla de título" if not voz else "Cuando fuiste a la selva")
    # The game's menu: under load the first key of a menu can get lost on its
    # way through the reader; the menu is opened again until it is heard.
    for intento in range(0 if voz else 4):
        oido.paso("menu %d" % intento)
        teclas("alt+j")
        if esperar(lambda: oido.oye("Jugar"), 8):
            break
        teclas("Escape")
    else:
        if not voz:
            raise Fallo("the menu Juego was never heard", 1)
        teclas("alt+j")
    oido.paso("play")
    teclas("Return")
    oir("play", "Escena 1: la calle delante del Disco-Pub")

    oido.paso("verb")
    teclas("4")
    oir("the verb", "Usar")
    oido.paso("inventory")
    teclas("i", "Down")
    oir("a pick", "Usar Mechero con")
    oido.paso("scene")
    teclas("e")
    if not voz:
        oir("the scene picture", "Escena 1")
    hasta("walk", "ladrillo", 0)
    oido.paso("reply")
    teclas("space")
    oir("the reply", "Usar Mechero con ladrillo", "He calentado el ladrillo, se ha puesto cachondo.")

    oido.paso("verb again")
    teclas("4")
    oir("the verb", "Usar")
    hasta("walk", "puerta", 2)
    oido.paso("new scene")
    teclas("space")
    # The keys' move to the new scene's first thing is said first, so it
    # cuts nothing short.
    oir("the new scene", *([] if voz else ["salida"]), "Usar puerta", "Escena 2: dentro del Disco-Pub")

    oido.paso("talk")
    teclas("1")
    oir("the verb", "Hablar con")
    hasta("walk", "Bicho", 2)
    oido.paso("conversation")
    teclas("space")
    oir("the conversation", "Hablar con Bicho", "Conversación con un Zarrapio", "¿Quién eres?")
    oido.paso("answer")
    teclas("space")
    oir("the answer", "La pregunta sería así: ¿Quién eres tú?.")
    oido.paso("end")


def main():
    args = sys.argv[1:]
    voz = args[:1] == ["--voz"]
    args = args[1:] if voz else args
    if len(args) not in (1, 2) or not os.access(os.path.join(args[0], "zarrapio-world"), os.X_OK):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    build = os.path.abspath(args[0])
    out = os.path.abspath(args[1]) if len(args) == 2 else tempfile.mkdtemp(prefix="oir-orca-")
    os.makedirs(os.path.join(out, "logs"), exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="oir-")

    def alarma(*_):
        raise Fallo("time limit of %g s reached" % LIMITE, 5)

    def senal(num, *_):
        raise Fallo("stopped by signal %d" % num, 5)
    signal.signal(signal.SIGALRM, alarma)
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, senal)
    signal.alarm(int(LIMITE))
    ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)   # PR_SET_CHILD_SUBREAPER: orphans come back to us
    codigo = 0
    try:
        env, oido = preparar(out, tmp)
        open(oido, "w").close()
        if not voz:
            arrancar_orca(env, out, tmp, oido)
        juego = arrancar_juego(build, env, tmp, os.path.join(out, "logs"), voz)
        jugar(env, oido, juego, voz)
        print("oir-con-orca: every reply, action line, scene and window heard%s (%s)"
              % (" from the game's own voice" if voz else "", oido))
    except Fallo as e:
        print("oir-con-orca: FAILED: %s (see %s)" % (e, out), file=sys.stderr)
        codigo = e.code
    finally:
        limpiar()
        shutil.rmtree(tmp, ignore_errors=True)
    return codigo


if __name__ == "__main__":
    sys.exit(main())
