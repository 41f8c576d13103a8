# Sends COUNT DSC calls to a station on this PC (127.0.0.1 only), paced in
# bursts so that it keeps up: a test call from 269070001 to 244000003, a
# row in its log that raises no alarm. For measuring the station as a
# large log grows.
import socket
import sys
import time

count = int(sys.argv[1])
port = int(sys.argv[2]) if len(sys.argv) > 2 else 8091
call = ("TXMMSI=269070001,RXMMSI=244000003,FORMAT=INDIVIDUAL  ,CATEGORY=SAFETY      ,INFO1=TEST CALL   ,"
        "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=16,COMPLY=N").encode()
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for i in range(count):
    s.sendto(call, ("127.0.0.1", port))
    if i % 200 == 199:
        time.sleep(0.02)
