"""A fake speech service for the tests: it speaks speech-dispatcher's text
protocol SSIP on a Unix socket of its own (the game's client library connects
to the address in SPEECHD_ADDRESS, "unix_socket:PATH") and records what it is
asked to say, with the priority of each text, instead of saying it.

How it misbehaves, if asked: `zpozdeni` seconds before every answer, `chyby`
(every command after the client's name answered with an error), `zahodit_po`
(the connection closed after that many texts), `zaplava` (a stream of
unasked-for lines after every answer).
"""

import os
import socket
import tempfile
import threading
import time


class FalesnaRec:
    def __init__(self, zpozdeni=0.0, chyby=False, zahodit_po=None, zaplava=False):
        self.zpozdeni = zpozdeni
        self.chyby = chyby
        self.zahodit_po = zahodit_po
        self.zaplava = zaplava
        self.adresar = tempfile.mkdtemp(prefix="sachy-rec-")
        self.cesta = os.path.join(self.adresar, "speechd.sock")
        self.adresa = "unix_socket:" + self.cesta
        self.zaznam = []  # (priority, text), in the order asked
        self.spojeni = 0  # connections accepted
        self.zamek = threading.Lock()
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(self.cesta)
        self.server.listen(8)
        self.bezi = True
        threading.Thread(target=self._prijimej, daemon=True).start()

    def zastav(self):
        self.bezi = False
        try:
            self.server.close()
        finally:
            try:
                os.unlink(self.cesta)
                os.rmdir(self.adresar)
            except OSError:
                pass

    def texty(self):
        with self.zamek:
            return list(self.zaznam)

    def cekej(self, pocet, cas=8.0):
        """The record once it holds `pocet` texts (or whatever it holds after `cas`)."""
        konec = time.monotonic() + cas
        while time.monotonic() < konec and len(self.texty()) < pocet:
            time.sleep(0.02)
        return self.texty()

    # -- the protocol

    def _prijimej(self):
        while self.bezi:
            try:
                klient, _ = self.server.accept()
            except OSError:
                return
            with self.zamek:
                self.spojeni += 1
            threading.Thread(target=self._obsluz, args=(klient,), daemon=True).start()

    def _obsluz(self, klient):
        soubor = klient.makefile("rb")
        priorita = "text"
        textu = 0

        def odpovez(*radky):
            if self.zpozdeni:
                time.sleep(self.zpozdeni)
            data = "".join(r + "\r\n" for r in radky)
            if self.zaplava:
                data += "".join("700-%d flood\r\n" % i for i in range(50))
            klient.sendall(data.encode())

        try:
            for radek in soubor:
                prikaz = radek.decode("utf-8", "replace").rstrip("\r\n")
                slova = prikaz.split()
                velka = [s.upper() for s in slova]
                if velka[:3] == ["SET", "SELF", "CLIENT_NAME"]:
                    odpovez("208 OK CLIENT NAME SET")
                elif self.chyby:
                    odpovez("300 ERR INTERNAL")
                elif velka[:3] == ["SET", "SELF", "PRIORITY"] and len(slova) > 3:
                    priorita = slova[3].lower()
                    odpovez("202 OK PRIORITY SET")
                elif velka == ["SPEAK"]:
                    odpovez("230 OK RECEIVING DATA")
                    radky = []
                    for data in soubor:
                        r = data.decode("utf-8", "replace").rstrip("\r\n")
                        if r == ".":
                            break
                        radky.append(r[1:] if r.startswith("..") else r)
                    with self.zamek:
                        self.zaznam.append((priorita, "\n".join(radky)))
                    textu += 1
                    odpovez("225-%d" % len(self.zaznam), "225 OK MESSAGE QUEUED")
                    if self.zahodit_po is not None and textu >= self.zahodit_po:
                        break
                elif velka[:1] == ["QUIT"]:
                    odpovez("231 HAPPY HACKING")
                    break
                elif velka[:1] == ["CANCEL"]:
                    odpovez("210 OK CANCELED")
                else:
                    odpovez("299 OK")
        except OSError:
            pass
        finally:
            try:
                klient.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            klient.close()
