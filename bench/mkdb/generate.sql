-- A Record table shaped like an inventory's: ids, a number, mostly-empty texts.
-- The row count comes from the temporary table bench_size(n).
CREATE TABLE Record (
    id INTEGER, infosource_id INTEGER, inv_year_id INTEGER, variable_id INTEGER, unit_id INTEGER,
    num_value DOUBLE, String_value VARCHAR(255), NK VARCHAR(20), Method TEXT, EF_used TEXT);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < (SELECT n FROM bench_size))
INSERT INTO Record
SELECT x,
       1 + x % 40,
       1 + (x / 40) % 35,
       1 + (x * 7919) % 5000,
       1 + (x * 31) % 60,
       CASE WHEN x % 11 = 0 THEN NULL ELSE ((x * 2654435761) % 1000003) / 100.0 END,
       CASE WHEN x % 10 = 0 THEN 'Text value of record ' || x || ', with some description' END,
       CASE x % 9 WHEN 0 THEN 'NO' WHEN 1 THEN 'NE' WHEN 2 THEN 'IE,NA' END,
       CASE x % 4 WHEN 0 THEN 'T1' WHEN 1 THEN 'T2' WHEN 2 THEN 'CS' END,
       CASE x % 3 WHEN 0 THEN 'D' WHEN 1 THEN 'CS,PS' END
FROM c;
