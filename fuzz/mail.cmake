# Fuzz targets of the mail reader's parsers: the POP answers the client reads, and the headers,
# MIME structure and mbox files of messages.
quorvane_add_fuzzer(pop_answer mailcore)
quorvane_add_fuzzer(mail_message mailcore)
