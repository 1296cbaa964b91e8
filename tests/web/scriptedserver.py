#!/usr/bin/env python3
"""A scripted HTTP server for the web reader's tests: the answers a real server will not give.

Usage: scriptedserver.py LOG [CERT KEY]. Listens on 127.0.0.1 on a free port and prints
"Serving HTTP on 127.0.0.1 port N" once it listens. Every request head is appended to LOG,
each ending in CR LF and followed by a line "----". With CERT and KEY it speaks HTTPS.
"""
import base64
import socket
import ssl
import sys
import threading

GOOD_AUTHORIZATION = "Basic " + base64.b64encode(b"reader:s3cret").decode()


def answer(status, body=b"", headers=()):
    head = "HTTP/1.0 %d Scripted\r\n" % status
    for header in headers:
        head += header + "\r\n"
    head += "Content-Length: %d\r\n\r\n" % len(body)
    return head.encode() + body


def page(text, headers=()):
    return answer(200, text if isinstance(text, bytes) else text.encode(), headers)


def routes(path, head, port):
    origin = "http://127.0.0.1:%d" % port
    authorized = ("Authorization: " + GOOD_AUTHORIZATION) in head
    if path == "/denied":
        if authorized:
            return page("<title>Inside</title>Welcome in")
        return answer(401, b"no", ['WWW-Authenticate: Basic realm="test"'])
    if path == "/denied-then-moved":
        if authorized:
            return answer(302, headers=["Location: http://localhost:%d/echo" % port])
        return answer(401, b"no", ['WWW-Authenticate: Basic realm="test"'])
    if path == "/error":
        return answer(500, b"broken")
    if path == "/teapot":
        return answer(418)
    if path == "/moved":
        return answer(302, headers=["Location: /target.htm"])
    if path == "/dir/moved-relative":
        return answer(303, headers=["location:   target.htm  "])
    if path == "/moved-absolute":
        return answer(301, headers=["Location: %s/target.htm" % origin])
    if path == "/moved-nowhere":
        return answer(302, headers=["Content-Location: /target.htm"])
    if path == "/chain":
        return answer(302, headers=["Location: /chain2"])
    if path == "/chain2":
        return answer(301, headers=["Location: /target.htm"])
    if path == "/to-ftp":
        return answer(302, headers=["Location: ftp://127.0.0.1/file"])
    if path == "/to-garbage":
        return answer(302, headers=["Location: http://bad host/"])
    if path in ("/target.htm", "/dir/target.htm"):
        return page('<title>Target</title>Arrived at %s <a href="next.htm">Next</a>' % path)
    if path == "/echo":
        return page("echo")
    if path == "/nul":
        return page(b"before\0after <title>Hidden</title>")
    if path.startswith("/big/"):
        size = int(path[5:])
        return page(bytes(ord("a") + (i // 4096) % 26 for i in range(size)))
    if path == "/utf8-header":
        return page("<title>T</title>Ti\u1ebfng Vi\u1ec7t &amp; &#7871; &#x1EC7; &bogus;"
                    ' <a href="x.htm">Ti\u1ebfng</a>', ["Content-Type: text/html; charset=UTF-8"])
    return answer(404, b"not here")


def serve(connection, port, log, lock):
    with connection:
        head = b""
        while b"\r\n\r\n" not in head:
            piece = connection.recv(4096)
            if not piece:
                return
            head += piece
        text = head.split(b"\r\n\r\n")[0].decode("latin-1")
        with lock, open(log, "a", encoding="latin-1") as record:
            record.write(text + "\r\n----\n")
        path = text.split(" ")[1] if " " in text else "/"
        if path == "/stall":
            # No answer at all, until the client gives up.
            while connection.recv(4096):
                pass
            return
        reply = routes(path.split("?")[0], text, port)
        # Odd piece sizes, so that the reader cannot rely on how the network cuts the body.
        sizes = [1, 700, 3, 5000, 2]
        at = 0
        while at < len(reply):
            size = sizes[(at // 7) % len(sizes)]
            connection.sendall(reply[at:at + size])
            at += size


def main():
    log = sys.argv[1]
    context = None
    if len(sys.argv) > 3:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    port = listener.getsockname()[1]
    print("Serving HTTP on 127.0.0.1 port %d" % port, flush=True)
    lock = threading.Lock()
    while True:
        connection, _ = listener.accept()
        if context:
            try:
                connection = context.wrap_socket(connection, server_side=True)
            except (ssl.SSLError, OSError):
                connection.close()
                continue
        threading.Thread(target=serve, args=(connection, port, log, lock), daemon=True).start()


if __name__ == "__main__":
    main()
